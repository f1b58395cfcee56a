/*
 * Table-driven checks of the date, padding, rounding and version helpers in core.
 */
#include "core/Funcoes.h"
#include "core/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Funcoes, UltimoDia)
{
    struct Case {
        int month, year, expected;
    };
    const Case cases[] = {
        {12, 2016, 31}, {2, 2015, 28}, {2, 2000, 29}, {2, 1900, 28}, {2, 2016, 29}, {4, 2016, 30}, {1, 2016, 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::ULTIMO_DIA(c.month, c.year), c.expected) << c.month << "/" << c.year;
}

TEST(Funcoes, ZerosEsquerda)
{
    struct Case {
        const char16_t* text;
        int width;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"3", 2, u"03"}, {u"123", 2, u"123"}, {u"0", 3, u"000"}, {u"12", 2, u"12"}, {u"007", 2, u"07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::ZEROS_ESQUERDA(QString::fromUtf16(c.text), c.width), QString::fromUtf16(c.expected));

    try {
        core::ZEROS_ESQUERDA(u"abc"_s, 2);
        FAIL() << "expected a conversion error";
    } catch (const core::ConversionError& e) {
        EXPECT_EQ(e.message(), u"'abc' is not a valid integer value"_s);
    }
}

TEST(Funcoes, ArredondaTiesAwayFromZero)
{
    // 2.675 has no exact binary form, yet 2.68 is expected. The tie is resolved as if the value
    // were exactly 2.675, and negative ties also go away from zero.
    EXPECT_DOUBLE_EQ(core::ARREDONDA(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(core::ARREDONDA(-2.675, 2), -2.68);
    EXPECT_DOUBLE_EQ(core::ARREDONDA(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(core::ARREDONDA(10.4449, 2), 10.44);
    EXPECT_DOUBLE_EQ(core::ARREDONDA(1.5, 0), 2.0);
}

TEST(Funcoes, VersionAndAlias)
{
    // An empty or blank argument gives the bare version; any other text is followed by the version
    // in parentheses.
    EXPECT_EQ(core::VERSAO_EXE(QString()), u"8.21.16.8"_s);
    EXPECT_EQ(core::VERSAO_EXE(u"  "_s), u"8.21.16.8"_s);
    EXPECT_EQ(core::VERSAO_EXE(u"VER-OR"_s), u"VER-OR (8.21.16.8)"_s);
    EXPECT_EQ(core::CAMINHO_ALIAS(u"KALDA"_s), QString());
}
