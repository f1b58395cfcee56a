// Reading Paradox tables: the payroll export as the payroll system writes it, and every
// way a file can fail to be one, each with the message the user reads.
#include "ParadoxWriter.h"

#include "typed/ParadoxTable.h"

#include "core/Error.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using kaldademo::writePayrollExport;

TEST(ParadoxTable, ReadsEveryRecordWithItsTypes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"C_ANEXO9.DB"_s);
    // 300 records fill several data blocks.
    std::vector<kaldademo::PayrollRow> rows{{u"03/2004"_s, u"PROFESSOR NÍVEL I"_s, 12, 18345.67},
                                            {u"04/2004"_s, u"DIRETOR D'ESCOLA"_s, 1, 0.1}};
    for (int i = 0; i < 298; ++i)
        rows.push_back({u"05/2004"_s, u"SERVENTE "_s + QString::number(i), 2, 1000.0 + i});
    writePayrollExport(path, rows);

    core::Dataset table = typed::ParadoxTable::read(path);
    ASSERT_EQ(table.totalRowCount(), 300);
    EXPECT_EQ(table.name(), u"C_ANEXO9"_s);
    EXPECT_EQ(table.field(1).name, u"DESCCARGO"_s);
    EXPECT_EQ(table.field(2).type, core::FieldType::Integer);
    EXPECT_EQ(table.field(3).type, core::FieldType::Double);
    EXPECT_EQ(table.value(0, 1).toString(), u"PROFESSOR NÍVEL I"_s);
    EXPECT_EQ(table.value(0, 2).toInt(), 12);
    EXPECT_DOUBLE_EQ(table.value(0, 3).toDouble(), 18345.67);
    EXPECT_EQ(table.value(1, 1).toString(), u"DIRETOR D'ESCOLA"_s);
    EXPECT_EQ(table.value(299, 0).toString(), u"05/2004"_s);
    EXPECT_EQ(table.value(299, 1).toString(), u"SERVENTE 297"_s);
    EXPECT_DOUBLE_EQ(table.value(299, 3).toDouble(), 1297.0);

    // The header names the table by its file, not by the folder it was written in.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(4096);
    EXPECT_TRUE(header.contains(QByteArray("C_ANEXO9.DB\0", 12)));
    EXPECT_FALSE(header.contains(QFile::encodeName(dir.path())));
}

// What stands at `path` when the import reads it, and the message the user gets.
struct BrokenCase {
    const char* name;
    std::function<void(const QString& path)> make;
    QString problem;
};

TEST(ParadoxTable, AFileThatCannotBeReadWholeNamesItsProblem)
{
    const std::vector<BrokenCase> cases{
        {"missing", [](const QString&) {}, u"não foi encontrado."_s},
        // Another program holds it (on this platform: a path that cannot be opened for reading).
        {"locked", [](const QString& path) { QDir().mkpath(path); },
         u"não pôde ser aberto: está em uso por outro programa ou sem permissão de leitura."_s},
        {"foreign",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write(
                 QByteArray("MESANO;DESCCARGO;QTDFUNC;VALORMES\r\n03/2004;PROFESSOR;12;18345,67\r\n").repeated(40));
         },
         u"não é uma tabela Paradox válida."_s},
        // A copy interrupted half way: the header promises more blocks than the file has.
        {"truncated",
         [](const QString& path) {
             std::vector<kaldademo::PayrollRow> rows;
             for (int i = 0; i < 300; ++i)
                 rows.push_back({u"03/2004"_s, u"PROFESSOR"_s, 1, 10.0});
             writePayrollExport(path, rows);
             QFile file(path);
             file.resize(file.size() / 2);
         },
         u"está incompleto (truncado). Gere-o novamente."_s},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"C_ANEXO9.DB"_s);
        c.make(path);
        try {
            typed::ParadoxTable::read(path);
            ADD_FAILURE() << "read";
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(), u"O arquivo \""_s + QDir::toNativeSeparators(path) + u"\" "_s + c.problem);
        }
    }
}
