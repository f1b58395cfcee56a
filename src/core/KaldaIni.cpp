/*
 * Turns section KALDA of KALDA.INI in a given folder into a KaldaIni value with defaults for
 * absent keys, checks whether that file exists, and writes the advice shown when it does not. Each
 * read loads the file anew through IniFile, and a missing file reads as empty, so read never fails
 * for lack of the file.
 */
#include "KaldaIni.h"

#include "IniFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace core {

KaldaIni KaldaIni::read(const QString& folder)
{
    // The folder must already end with a separator, since the file name is appended to it as it
    // stands.
    const IniFile ini = IniFile::load(folder + FileName);
    const QString section = u"KALDA"_s;
    KaldaIni settings;
    settings.ano = ini.value(section, u"Ano"_s);
    settings.servidor = ini.value(section, u"Servidor"_s);
    settings.soServidor = ini.value(section, u"SO_Servidor"_s, u"WINDOWS"_s);
    settings.caminhoBaseDados = ini.value(section, u"Caminho_Base_Dados"_s);
    settings.diretorioServidor = ini.value(section, u"Diretorio_Servidor"_s);
    settings.dll = ini.value(section, u"DLL"_s);
    // Checked after reading rather than passed as the default, so that a key written with nothing
    // after "=" also gives FBCLIENT.DLL.
    if (settings.dll.isEmpty())
        settings.dll = u"FBCLIENT.DLL"_s;
    settings.terminalServices = ini.value(section, u"TERMINAL_SERVICES"_s, u"N"_s);
    return settings;
}

bool KaldaIni::existsIn(const QString& folder)
{
    return QFileInfo::exists(folder + FileName);
}

QString KaldaIni::missingFileAdvice(const QString& folder)
{
    // The folder fills both %1 places, so the message names both the folder and the full path of
    // the file to create.
    return u"O arquivo KALDA.INI não foi encontrado na pasta do programa (%1).\n\n"
           u"SOLUÇÃO:\nCrie o arquivo %1KALDA.INI, que diz onde estão os dados da contabilidade, por exemplo:\n\n"
           u"[KALDA]\nAno=2016\nCaminho_Base_Dados=/srv/KALDA_8/\n\n"
           u"Ano é o exercício: a base de dados é Caminho_Base_Dados + ARQ2016/KALDA2016.FDB (a pasta termina com a "
           u"barra). Com a base num servidor Firebird, informe também Servidor (o nome do servidor) e, se ele for "
           u"Linux, SO_Servidor=LINUX."_s.arg(folder);
}

}  // namespace core
