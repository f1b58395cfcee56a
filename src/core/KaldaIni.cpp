#include "KaldaIni.h"

#include "IniFile.h"

using namespace Qt::StringLiterals;

namespace core {

KaldaIni KaldaIni::read(const QString& folder)
{
    const IniFile ini = IniFile::load(folder + FileName);
    const QString section = u"KALDA"_s;
    KaldaIni settings;
    settings.ano = ini.value(section, u"Ano"_s);
    settings.servidor = ini.value(section, u"Servidor"_s);
    settings.soServidor = ini.value(section, u"SO_Servidor"_s, u"WINDOWS"_s);
    settings.caminhoBaseDados = ini.value(section, u"Caminho_Base_Dados"_s);
    settings.diretorioServidor = ini.value(section, u"Diretorio_Servidor"_s);
    settings.dll = ini.value(section, u"DLL"_s);
    if (settings.dll.isEmpty())
        settings.dll = u"FBCLIENT.DLL"_s;
    settings.terminalServices = ini.value(section, u"TERMINAL_SERVICES"_s, u"N"_s);
    return settings;
}

}  // namespace core
