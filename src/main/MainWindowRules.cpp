/*
 * Rules the main window follows for a financial year and the current date: the page each
 * instruction entry opens, the entry captions, month names and captions, the month preselected at
 * start, and whether the vínculo is cleared or the typed-values box is shown. Each function works
 * only from its arguments, so the window can call them in any order.
 */
#include "MainWindowRules.h"

#include "core/Error.h"
#include "core/Funcoes.h"

using namespace Qt::StringLiterals;

namespace veror {

QString pageName(Page page)
{
    static const QString names[] = {u"LC101"_s,      u"EMENDA29"_s,    u"ENSINO"_s,
                                    u"IN14-SAÚDE"_s, u"IN14-ENSINO"_s, u"GERENCIAIS"_s};
    // The enum's order matches this array, so the enum value is the index.
    return names[static_cast<int>(page)];
}

QString NomeMes(int month)
{
    static const QString names[] = {u"Janeiro"_s,  u"Fevereiro"_s, u"Março"_s,    u"Abril"_s,
                                    u"Maio"_s,     u"Junho"_s,     u"Julho"_s,    u"Agosto"_s,
                                    u"Setembro"_s, u"Outubro"_s,   u"Novembro"_s, u"Dezembro"_s};
    // Any month outside 1 to 12 throws, and so does monthCaption, which calls this.
    if (month < 1 || month > 12)
        throw core::InternalFault(u"Mês inválido: "_s + QString::number(month));
    return names[month - 1];
}

QString monthCaption(int month)
{
    // Month 3 gives "03", " - " and "Março".
    return core::ZEROS_ESQUERDA(QString::number(month), 2) + u" - "_s + NomeMes(month);
}

QStringList instructionEntries(int year)
{
    QString health = u"Inst. Normativa 014/2005 - Saúde"_s;
    QString education = u"Inst. Normativa 014/2005 - Educação"_s;
    // Every year from 2007 gets 022/2007, 2006 gets 017/2005, and any earlier year keeps 014/2005;
    // the first and fourth entries never change.
    if (year >= 2007) {
        health = u"Inst. Normativa 022/2007 - Saúde"_s;
        education = u"Inst. Normativa 022/2007 - Educação"_s;
    } else if (year == 2006) {
        health = u"Inst. Normativa 017/2005 - Saúde"_s;
        education = u"Inst. Normativa 017/2005 - Educação"_s;
    }
    return {u"Inst. Normativa 013/2004"_s, health, education, u"Gerenciais"_s};
}

Page pageForInstruction(int entryIndex, int year)
{
    if (entryIndex == 0)
        return Page::LC101;
    if (entryIndex == ManagerialEntry)
        return Page::Gerenciais;
    // From 2005 the health and education entries open the IN14 pages; index 2 opens In14Ensino.
    if (year > 2004) {
        if (entryIndex == 1)
            return Page::In14Saude;
        return entryIndex == 2 ? Page::In14Ensino : Page::Gerenciais;
    }
    return entryIndex == 1 ? Page::Emenda29 : Page::Ensino;
}

bool instructionChangeClearsVinculo(int year)
{
    return year > 2004;
}

std::optional<int> preselectedMonth(const QDate& today, int year)
{
    // On 15 March 2016 for year 2016 this gives 2; on 20 January it gives 1, since there is no
    // month before January.
    if (today.year() == year)
        return today.month() == 1 ? 1 : today.month() - 1;
    if (year < today.year())
        return 12;
    return std::nullopt;
}

bool typedValuesBoxVisible(int year)
{
    return year < 2007;
}

}  // namespace veror
