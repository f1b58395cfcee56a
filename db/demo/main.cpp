// kalda-demo: creates the accounting database of a financial year of the fictional
// municipality of São José do Vale, for the demo and for benchmarks.
//   kalda-demo --ano 2016 --saida <pasta> [--porte pequeno|medio|grande] [--lancamentos N]
#include "DemoDatabase.h"

#include "core/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Usage (2) answers a missing or malformed option, Failure (1) a folder, file or generation
// problem, and Success (0) a finished database.
enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

// One error stream for every message, created on first use and kept for the rest of the program.
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Cria o banco de dados contábil de demonstração (KALDA<ano>.FDB) "
                                     "da Prefeitura Municipal de São José do Vale."_s);
    parser.addHelpOption();
    const QCommandLineOption yearOption(
        u"ano"_s, u"Exercício financeiro, de %1 a %2."_s.arg(kaldademo::FirstYear).arg(kaldademo::LastYear), u"ano"_s);
    const QCommandLineOption folderOption(u"saida"_s, u"Pasta onde o arquivo será criado."_s, u"pasta"_s);
    const QCommandLineOption sizeOption(
        u"lancamentos"_s,
        u"Número aproximado de lançamentos diários (CONDIA); padrão %1."_s.arg(kaldademo::DefaultLedgerRows), u"N"_s,
        QString::number(kaldademo::DefaultLedgerRows));
    const QCommandLineOption porteOption(u"porte"_s,
                                         u"Porte do município: pequeno, medio ou grande (cerca de 500 mil habitantes); "
                                         "padrão medio."_s,
                                         u"porte"_s, u"medio"_s);
    parser.addOptions({yearOption, folderOption, porteOption, sizeOption});
    // process() answers --help itself and ends the program on an unknown option, so the checks
    // below see only known options.
    parser.process(application);

    bool yearOk = false, sizeOk = false;
    // --ano has no default, so leaving it out yields an empty text whose toInt fails, and the year
    // check below reports it as a usage error.
    const int year = parser.value(yearOption).toInt(&yearOk);
    // --lancamentos always has a value because of its default, so sizeOk fails only on text that
    // is not an integer.
    const qlonglong size = parser.value(sizeOption).toLongLong(&sizeOk);
    if (!yearOk || year < kaldademo::FirstYear || year > kaldademo::LastYear) {
        err() << u"Informe o exercício com --ano, de %1 a %2."_s.arg(kaldademo::FirstYear).arg(kaldademo::LastYear)
              << Qt::endl;
        return Usage;
    }
    // --porte defaults to "medio"; a name porteFromName does not know gives no value and a usage
    // error.
    const std::optional<kaldademo::Porte> porte = kaldademo::porteFromName(parser.value(porteOption));
    if (!porte) {
        err() << u"O porte deve ser pequeno, medio ou grande."_s << Qt::endl;
        return Usage;
    }
    if (!parser.isSet(folderOption)) {
        err() << u"Informe a pasta de saída com --saida."_s << Qt::endl;
        return Usage;
    }
    // Zero is accepted; only negative or non-numeric sizes are refused.
    if (!sizeOk || size < 0) {
        err() << u"O número de lançamentos deve ser um inteiro não negativo."_s << Qt::endl;
        return Usage;
    }
    const QDir folder(parser.value(folderOption));
    // mkpath also creates missing parent folders; an existing folder is used as it is.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err() << u"Não foi possível criar a pasta "_s << folder.path() << Qt::endl;
        return Failure;
    }
    // The absolute path is both printed and handed to the generator, so the message names exactly
    // the file being written.
    const QString path = QFileInfo(folder.filePath(kaldademo::databaseFileName(year))).absoluteFilePath();
    // An existing database is never overwritten, and the run stops before anything is created.
    if (QFileInfo::exists(path)) {
        err() << u"O arquivo "_s << path << u" já existe e não será substituído. Remova-o ou escolha outra pasta."_s
              << Qt::endl;
        return Failure;
    }

    QTextStream out(stdout);
    out << u"Criando "_s << path << u" ..."_s << Qt::endl;
    QElapsedTimer timer;
    timer.start();
    try {
        const kaldademo::WrittenYear written = kaldademo::generateDatabase(path, year, size, *porte);
        // Milliseconds become seconds with one decimal, for example 12345 ms prints as 12.3.
        out << u"Concluído em %1 s: %2 lançamentos diários, %3 empenhos, %4 ordens de pagamento."_s
                   .arg(timer.elapsed() / 1000.0, 0, 'f', 1)
                   .arg(written.ledgerRows)
                   .arg(written.commitments)
                   .arg(written.paymentOrders)
            << Qt::endl;
        return Success;
    } catch (const core::Error& error) {
        err() << u"Erro ao gerar o banco de dados: "_s << error.message() << Qt::endl;
        return Failure;
    }
}
