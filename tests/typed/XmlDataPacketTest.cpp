/*
 * Checks that core::XmlDataPacket turns a Dataset into DATAPACKET XML text and back: serialize and
 * parse work on bytes, write and read work on files, and typed::TypedFile reads a fixture through
 * the same reader. Tests build tables from everyKind() and sampleTable(), compare them with the
 * literal OneRowPacket, and edit that literal with QByteArray::replace to get broken or
 * hand-edited variants. The error tests require read to throw XmlDataPacketError with a message
 * giving line and column, and require the file on disk to keep its bytes afterwards. The save
 * tests require write to leave no partial file after a missing folder or a killed process, and to
 * keep the bytes of a file whose rows already match.
 */
#include "core/XmlDataPacket.h"
#include "typed/TypedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

// Messages read as text in the failures.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

using core::Dataset;
using core::Decimal;
using core::FieldDef;
using core::FieldType;
using core::Value;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // Returns a marker instead of an empty array when the file cannot be opened, so a missing file
    // never equals an expected empty text such as the "empty" case.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT inside a void helper returns only from this helper on failure; the calling test goes
    // on and fails at its own byte comparison.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A field of every kind the typed files use.
std::vector<FieldDef> everyKind()
{
    // The extra arguments match the metadata in OneRowPacket: ANEXO's 3 is WIDTH="3", ANO's 2
    // gives fieldtype "i2" and its true gives required="true", a plain Integer gives "i4", and
    // VALOR's 2 is the two places written as "350.00".
    return {{u"ANEXO"_s, FieldType::String, 3},  {u"ANO"_s, FieldType::Integer, 2, 0, true},
            {u"GRUPO"_s, FieldType::Integer},    {u"VALOR"_s, FieldType::Decimal, 0, 2},
            {u"PERCE"_s, FieldType::Double},     {u"DATA"_s, FieldType::Date},
            {u"MOMENTO"_s, FieldType::DateTime}, {u"OBJETO"_s, FieldType::String, 200}};
}

Dataset sampleTable()
{
    Dataset table(u"AMOSTRA"_s, everyKind());
    table.appendRow();
    table.setValue(u"ANEXO", u"8"_s);
    table.setValue(u"ANO", 2016);
    table.setValue(u"GRUPO", 3);
    table.setValue(u"VALOR", Decimal(123456, 2));
    // 0.1 + 0.2 is not the double nearest 0.3, so the round trip passes only if the written text
    // brings back the exact same double.
    table.setValue(u"PERCE", 0.1 + 0.2);
    table.setValue(u"DATA", QDate(2016, 2, 29));
    table.setValue(u"MOMENTO", QDateTime(QDate(2016, 3, 1), QTime(8, 30, 15, 250)));
    // Quote, angle brackets, ampersand, line break and accents each need escaping or encoding
    // inside an XML attribute value.
    table.setValue(u"OBJETO", u"Aquisição de \"merenda\" <escolar> & material\nem duas linhas; çãõéí"_s);
    table.appendRow();  // only the required year: every other value is null
    table.setValue(u"ANO", 2017);
    table.appendRow();
    table.setValue(u"ANO", 2016);
    // Decimal(-5, 2) is -0.05, a negative amount below one unit.
    table.setValue(u"VALOR", Decimal(-5, 2));
    table.setValue(u"PERCE", -12.5);
    return table;
}

Dataset parse(const QByteArray& bytes)
{
    // Passes the file name and table name that appear in error messages, and the field list the
    // packet must declare.
    return core::XmlDataPacket::parse(bytes, u"AMOSTRA.XML"_s, u"AMOSTRA"_s, everyKind());
}

// The exact output of serialize for the table in WritesThePacketForm, trailing newline included;
// the error tests edit this text, so changing it moves the line and column numbers they expect.
const QByteArray OneRowPacket = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<DATAPACKET Version="2.0">
 <METADATA>
  <FIELDS>
   <FIELD attrname="ANEXO" fieldtype="string" WIDTH="3"/>
   <FIELD attrname="ANO" fieldtype="i2" required="true"/>
   <FIELD attrname="GRUPO" fieldtype="i4"/>
   <FIELD attrname="VALOR" fieldtype="r8" SUBTYPE="Money"/>
   <FIELD attrname="PERCE" fieldtype="r8"/>
   <FIELD attrname="DATA" fieldtype="date"/>
   <FIELD attrname="MOMENTO" fieldtype="dateTime"/>
   <FIELD attrname="OBJETO" fieldtype="string" WIDTH="200"/>
  </FIELDS>
  <PARAMS/>
 </METADATA>
 <ROWDATA>
  <ROW ANEXO="9" ANO="2016" VALOR="350.00" DATA="20160131"/>
 </ROWDATA>
</DATAPACKET>
)";

}  // namespace

// Null fields (GRUPO, PERCE, MOMENTO, OBJETO) are left out of the ROW element, not written as
// empty attributes.
TEST(XmlDataPacket, WritesThePacketForm)
{
    Dataset table(u"AMOSTRA"_s, everyKind());
    table.appendRow();
    table.setValue(u"ANEXO", u"9"_s);
    table.setValue(u"ANO", 2016);
    table.setValue(u"VALOR", Decimal(350, 0));  // kept with the field's two places
    table.setValue(u"DATA", QDate(2016, 1, 31));
    EXPECT_EQ(core::XmlDataPacket::serialize(table), OneRowPacket);
}

TEST(XmlDataPacket, RoundTripKeepsEveryValue)
{
    const Dataset original = sampleTable();
    const QByteArray written = core::XmlDataPacket::serialize(original);
    const Dataset read = parse(written);
    // ASSERT so that the loops below never index rows that were not read.
    ASSERT_EQ(read.totalRowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        for (int field = 0; field < original.fieldCount(); ++field)
            EXPECT_EQ(read.value(row, field), original.value(row, field)) << row << " " << field;
    }
    // The double is the one 0.1 + 0.2 gives, not 0.3.
    EXPECT_EQ(read.value(0, read.fieldIndex(u"PERCE")), Value(0.1 + 0.2));
    // Written again, the text is the same byte for byte.
    EXPECT_EQ(core::XmlDataPacket::serialize(read), written);

    // And through a file.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"AMOSTRA.XML"_s);
    // Going through a file must give the same bytes as serialize, and reading that file back must
    // serialize to them again.
    core::XmlDataPacket::write(original, path);
    EXPECT_EQ(readBytes(path), written);
    EXPECT_EQ(core::XmlDataPacket::serialize(core::XmlDataPacket::read(path, u"AMOSTRA"_s, everyKind())), written);
}

TEST(XmlDataPacket, ReadsARowAddedByHand)
{
    // A file the program wrote, with a row typed in a text editor: attributes in another
    // order, single quotes, blanks, an amount without decimals, an entity and no
    // ESPECIFICACAO.
    const typed::TypedFile file(typed::mvin14File(), QStringLiteral(VEROR_TEST_FIXTURES) + u"/"_s);
    // Only the last path section is checked: the folder part comes from the fixtures directory
    // given above.
    ASSERT_EQ(file.path().section(u'/', -1), u"MVIN14.XML"_s);
    const Dataset mvin14 = file.read();
    ASSERT_EQ(mvin14.totalRowCount(), 3);
    // Ordered ANEXO;ANO;MES;GRUPO;ITEM: the typed row (item 3) comes last.
    const auto cell = [&mvin14](int row, QStringView field) { return mvin14.value(row, mvin14.fieldIndex(field)); };
    EXPECT_EQ(cell(2, u"ITEM"), Value(3));
    EXPECT_EQ(cell(2, u"ESPECIFICACAO"), Value());
    EXPECT_EQ(cell(2, u"EMPMES"), Value(Decimal(1234, 0)));
    // Equality with Decimal(1234, 0) does not show the scale; the string shows that the hand-typed
    // "1234" is held with the field's two places.
    EXPECT_EQ(cell(2, u"EMPMES").toDecimal().toString(), u"1234.00"_s);
    EXPECT_EQ(cell(2, u"LIQMES"), Value(Decimal(9905, 2)));  // "99,05": the pt-BR comma is accepted
    EXPECT_EQ(cell(2, u"PAGANT"), Value(Decimal(1, 2)));     // "1E-2"
    EXPECT_EQ(cell(0, u"ESPECIFICACAO"), Value(u"Remuneração do magistério"_s));
    EXPECT_EQ(cell(1, u"ESPECIFICACAO"), Value(u"Transporte & alimentação"_s));
}

TEST(XmlDataPacket, ReadsUndeclaredSingleByteText)
{
    // An older file: no encoding declaration, accents in the workstation's code page.
    QByteArray packet = OneRowPacket;
    // Without the declaration the reader has to choose the text encoding itself.
    packet.replace(R"( encoding="UTF-8")", "");
    // The two escaped bytes are single-byte accented characters, not valid UTF-8; the expected
    // value below shows they are read as a code page.
    packet.replace(R"(DATA="20160131")", "DATA=\"20160131\" OBJETO=\"Constru\xe7\xe3o\"");
    const Dataset table = parse(packet);
    EXPECT_EQ(table.value(0, table.fieldIndex(u"OBJETO")), Value(u"Construção"_s));
}

TEST(XmlDataPacket, UnreadableFileIsReportedAndLeftAsItWas)
{
    struct Case {
        const char* name;
        QByteArray text;
        QString detail;
    };
    QByteArray wrongType = OneRowPacket;
    wrongType.replace(R"("ANO" fieldtype="i2")", R"("ANO" fieldtype="date")");
    QByteArray missingField = OneRowPacket;
    missingField.replace(R"(   <FIELD attrname="GRUPO" fieldtype="i4"/>
)",
                         "");
    const auto withRow = [](const QByteArray& row) {
        QByteArray packet = OneRowPacket;
        return packet.replace(R"(<ROW ANEXO="9" ANO="2016" VALOR="350.00" DATA="20160131"/>)", row);
    };
    // The range bounds are the signed 64-bit integer range shifted by VALOR's two places, and the
    // signed 16-bit and 32-bit ranges for i2 and i4; a value with too many digits fails the same
    // way as an exponent.
    const Case cases[] = {
        // Cut while it was being copied: the end of the rows is missing.
        {"truncated", OneRowPacket.left(OneRowPacket.indexOf("<ROW ") + 20),
         u"linha 17, coluna 22: o arquivo está incompleto (termina antes do fim dos dados)"_s},
        {"empty", QByteArray(), u"linha 1, coluna 0: o arquivo está incompleto (termina antes do fim dos dados)"_s},
        {"not XML", "ANEXO;ANO\n8;2016\n",
         u"linha 1, coluna 1: o conteúdo não é um XML válido (Start tag expected.)"_s},
        {"another root", "<TABELA/>",
         u"linha 1, coluna 9: o elemento principal é \"TABELA\", não \"DATAPACKET\": não é um pacote de dados"_s},
        {"field of another type", wrongType,
         u"linha 6, coluna 59: o campo \"ANO\" é declarado do tipo \"date\", mas deve ser um número inteiro"_s},
        {"field missing", missingField,
         u"linha 12, coluna 11: o campo \"GRUPO\" não está declarado; o arquivo não é da tabela AMOSTRA"_s},
        {"letters in an amount", withRow(R"(<ROW ANO="2016" VALOR="12,3x"/>)"),
         u"linha 17, coluna 33: o valor \"12,3x\" do campo \"VALOR\" não é um número"_s},
        {"impossible date", withRow(R"(<ROW ANO="2016" DATA="20160230"/>)"),
         u"linha 17, coluna 35: o valor \"20160230\" do campo \"DATA\" não é uma data (AAAAMMDD)"_s},
        {"misspelt field", withRow(R"(<ROW ANO="2016" VALRO="1.00"/>)"),
         u"linha 17, coluna 32: o registro tem o atributo \"VALRO\", que não é um campo declarado"_s},
        {"amount beyond the exact range", withRow(R"(<ROW ANO="2016" VALOR="1e300"/>)"),
         u"linha 17, coluna 33: o valor \"1e300\" do campo \"VALOR\" está fora da faixa do campo "
         u"(de -92233720368547758.07 a 92233720368547758.07)"_s},
        {"amount with more digits than the range", withRow(R"(<ROW ANO="2016" VALOR="123456789012345678901.50"/>)"),
         u"linha 17, coluna 52: o valor \"123456789012345678901.50\" do campo \"VALOR\" está fora da faixa do "
         u"campo (de -92233720368547758.07 a 92233720368547758.07)"_s},
        {"year wider than i2", withRow(R"(<ROW ANO="70000"/>)"),
         u"linha 17, coluna 20: o valor \"70000\" do campo \"ANO\" está fora da faixa do campo (de -32768 a 32767)"_s},
        {"group wider than i4", withRow(R"(<ROW ANO="2016" GRUPO="3000000000"/>)"),
         u"linha 17, coluna 38: o valor \"3000000000\" do campo \"GRUPO\" está fora da faixa do campo "
         u"(de -2147483648 a 2147483647)"_s},
        {"text wider than its field", withRow(R"(<ROW ANO="2016" ANEXO="123456"/>)"),
         u"linha 17, coluna 34: o valor do campo \"ANEXO\" tem 6 caracteres, mais que os 3 do campo"_s},
        {"required value missing", withRow(R"(<ROW ANEXO="8"/>)"),
         u"linha 17, coluna 18: o registro não tem o campo obrigatório \"ANO\""_s},
        {"pending change log", withRow(R"(<ROW RowState="4" ANO="2016"/>)"),
         u"linha 17, coluna 32: o registro traz alterações pendentes (RowState=\"4\"), que não são lidas; grave o "
         u"arquivo com as alterações incorporadas"_s},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(u"AMOSTRA.XML"_s);
    for (const Case& c : cases) {
        // The same path is rewritten for each case, so each read sees only that case's text.
        writeBytes(path, c.text);
        try {
            core::XmlDataPacket::read(path, u"AMOSTRA"_s, everyKind());
            // ADD_FAILURE rather than FAIL keeps the loop running through the remaining cases.
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const core::XmlDataPacketError& e) {
            EXPECT_EQ(e.message(),
                      u"Não foi possível ler o arquivo \""_s + path + u"\" ("_s + c.detail
                          + u").\nO arquivo não foi alterado."_s)
                << c.name;
        }
        // Reading must never change the file, even when it fails.
        EXPECT_EQ(readBytes(path), c.text) << c.name;
    }
}

TEST(XmlDataPacket, FileThatCannotBeOpenedIsNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"NAO_EXISTE.XML"_s);
    try {
        core::XmlDataPacket::read(path, u"AMOSTRA"_s, everyKind());
        ADD_FAILURE() << "read a missing file";
    } catch (const core::XmlDataPacketError& e) {
        EXPECT_TRUE(
            e.message().startsWith(u"Não foi possível ler o arquivo \""_s + path + u"\" (não foi possível abri-lo: "_s))
            << e.message().toStdString();
    }
}

TEST(XmlDataPacket, FailedSaveNamesTheFileAndKeepsNothingHalfWritten)
{
    QTemporaryDir dir;
    // SEM_PASTA is never created, so the target folder does not exist.
    const QString path = dir.filePath(u"SEM_PASTA/AMOSTRA.XML"_s);
    try {
        core::XmlDataPacket::write(sampleTable(), path);
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const core::Error& e) {
        // there was no previous file to keep
        EXPECT_EQ(e.message(), u"Não foi possível gravar o arquivo \""_s + path + u"\": a pasta não existe."_s);
    }
    // No partial or empty file may be left at the target path.
    EXPECT_FALSE(QFile::exists(path));
}

// A file that already holds the rows is not written again, whatever its layout: a
// file laid out by hand keeps its bytes, and a save fails only when there is
// something new to save.
TEST(XmlDataPacket, FileHoldingTheSameRowsIsNotRewritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"AMOSTRA.XML"_s);
    QByteArray byHand = OneRowPacket;
    byHand.replace(R"(<ROW ANEXO="9" ANO="2016" VALOR="350.00" DATA="20160131"/>)",
                   "<ROW  DATA=\"20160131\"\n       VALOR=\"350\" ANO=\"2016\" ANEXO=\"9\"/>");
    writeBytes(path, byHand);
    Dataset table = parse(byHand);
    // The rows equal what the file holds, so write must keep the hand-made bytes.
    core::XmlDataPacket::write(table, path);
    EXPECT_EQ(readBytes(path), byHand);

    // Changing 350.00 to 350.01 gives write something new, so it must really save.
    table.setValue(u"VALOR", Decimal(35001, 2));
    core::XmlDataPacket::write(table, path);
    // Only the value is checked: the new text's layout is not compared.
    EXPECT_EQ(parse(readBytes(path)).value(0, table.fieldIndex(u"VALOR")), Value(Decimal(35001, 2)));
}

// Saves in a process that may write no more than `bytes` bytes to a file.
void saveWithFileSizeLimit(const Dataset& table, const QString& path, rlim_t bytes)
{
    // Soft and hard limits are both set, so the child cannot raise them; writing past them raises
    // SIGXFSZ, whose default action ends the process.
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    core::XmlDataPacket::write(table, path);
    // A save that somehow fits exits with status 0, which EXPECT_EXIT reports as the wrong outcome
    // instead of the child going on with the test.
    std::exit(0);
}

// The process dies in the middle of writing the new text (here: the file size limit is
// reached and the kernel kills it, as a power cut or a crash would stop it). The file
// of the last save must still be there, whole.
TEST(XmlDataPacketDeathTest, CrashWhileSavingLeavesTheOldFileIntact)
{
    // The "threadsafe" style starts the child by running the test binary again rather than forking
    // the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"AMOSTRA.XML"_s);
    core::XmlDataPacket::write(sampleTable(), path);
    const QByteArray before = readBytes(path);
    // The old file must fit under the limit used below, so it is the 2000 added rows that push the
    // new text past it.
    ASSERT_LT(before.size(), 4096);

    Dataset big = sampleTable();
    for (int row = 0; row < 2000; ++row) {
        big.appendRow();
        big.setValue(u"ANO", 2016);
        big.setValue(u"OBJETO", u"Linha %1 digitada pelo usuário"_s.arg(row));
    }
    // The child must be killed by the size limit, not finish or fail another way.
    EXPECT_EXIT(saveWithFileSizeLimit(big, path, 4096), testing::KilledBySignal(SIGXFSZ), "");

    // After the kill, the last completed save is still on disk byte for byte.
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(core::XmlDataPacket::read(path, u"AMOSTRA"_s, everyKind()).totalRowCount(), 3);
    // The next save works as usual.
    core::XmlDataPacket::write(big, path);
    // 3 rows from sampleTable plus the 2000 added ones give 2003.
    EXPECT_EQ(core::XmlDataPacket::read(path, u"AMOSTRA"_s, everyKind()).totalRowCount(), 2003);
}
