/*
 * Writes every message and question to the console's error stream as "title: text", and answers
 * each question with its default, ignoring the icon and the cancel choice.
 */
#include "ConsolePrompter.h"

using namespace Qt::StringLiterals;

void ConsolePrompter::inform(const QString& title, const QString& text, core::MessageIcon)
{
    m_console.err(title + u": "_s + text + u'\n');
}

core::Answer ConsolePrompter::ask(const QString& title, const QString& text, bool, core::Answer defaultAnswer,
                                  core::MessageIcon)
{
    m_console.err(title + u": "_s + text + u"\n-> "_s + (defaultAnswer == core::Answer::Yes ? u"Sim"_s : u"Não"_s)
                  + u'\n');
    return defaultAnswer;
}
