#pragma once

#include <QString>

namespace core {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class Answer { Yes, No, Cancel };

// Every message box and question of the program goes through this interface, so the
// same code runs in the window (message boxes), in batch (options and stderr) and in
// tests (a scripted fake). Texts and titles are shown exactly as given; "\r" in the
// program's texts is already a line break here.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual void inform(const QString& title, const QString& text, MessageIcon icon) = 0;
    // Yes/No (or Yes/No/Cancel when withCancel); defaultAnswer is the focused button. Most
    // questions show the question icon; a few of the program's boxes show none.
    virtual Answer ask(const QString& title, const QString& text, bool withCancel, Answer defaultAnswer,
                       MessageIcon icon = MessageIcon::Question) = 0;
};

}  // namespace core
