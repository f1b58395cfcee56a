/*
 * Reads and writes the TCEMV section of CONFIG.INI in the given program folder. read starts from a
 * default-built ConfigIni and replaces a field only when the file holds its key, so an absent key
 * keeps its default. write loads the existing file first, so its other sections and keys survive.
 */
#include "ConfigIni.h"

#include "IniFile.h"

using namespace Qt::StringLiterals;

namespace core {
namespace {
const QString Section = u"TCEMV"_s;
}

ConfigIni ConfigIni::read(const QString& programFolder)
{
    const IniFile ini = IniFile::load(programFolder + FileName);
    ConfigIni config;
    config.impVisualizar = ini.value(Section, u"IMPVISUALIZAR"_s, config.impVisualizar);
    config.impCopias = ini.intValue(Section, u"IMPCOPIAS"_s, config.impCopias);
    config.impOrdenador = ini.value(Section, u"IMPORDENADOR"_s, config.impOrdenador);
    config.tc02Ordem = ini.intValue(Section, u"TC02ORDEM"_s, config.tc02Ordem);
    // The site and the character set are trimmed when read; write never stores either of them.
    config.siteTribunal = ini.value(Section, u"SITETRIBUNAL"_s, config.siteTribunal).trimmed();
    config.charsetBaseAntiga = ini.value(Section, u"CHARSET_BASE_ANTIGA"_s, config.charsetBaseAntiga).trimmed();
    return config;
}

void ConfigIni::write(const QString& programFolder) const
{
    const QString path = programFolder + FileName;
    IniFile ini = IniFile::load(path);
    ini.setValue(Section, u"IMPVISUALIZAR"_s, impVisualizar);
    ini.setValue(Section, u"IMPCOPIAS"_s, QString::number(impCopias));
    ini.setValue(Section, u"IMPORDENADOR"_s, impOrdenador);
    ini.setValue(Section, u"TC02ORDEM"_s, QString::number(tc02Ordem));
    ini.save(path);
}

}  // namespace core
