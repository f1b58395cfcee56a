#pragma once

#include "BatchRun.h"

#include <QString>
#include <QStringList>

// What the command line asks of the program:
//   tcemv8 [ignored] [user-name]       the window; the user name shows in the status bar
//   tcemv8 --gerar ... | --todos ...   statements as PDF files (see BatchRun.h)
//   tcemv8 --conexao                   checks the connection to the year's database
//   tcemv8 --modelo INS/ANEXO ARQUIVO  writes the statement's built-in layout to ARQUIVO,
//                                      the starting point of a template of the user's
//   tcemv8 --version | --help
// A command line that cannot be run as written is refused with a message saying why
// (exit code 2) instead of falling back to the window.
struct CommandLine {
    enum class Action { Window, Batch, ConnectionCheck, WriteTemplate, Help, Version, Refused };

    Action action = Action::Window;
    BatchOptions batch;
    QString userName;                   // the window's second argument
    QString templateKey, templateFile;  // --modelo: the statement ("13/5") and the file
    QString text;                       // the help text, or why the command line was refused

    // `arguments` as main receives them, the program's name first.
    static CommandLine read(const QStringList& arguments);
    // True when the program runs without a screen (every option starts with "--").
    static bool runsWithoutScreen(const QStringList& arguments);
};
