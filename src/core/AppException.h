#pragma once

#include "Prompter.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace fb {
class Error;
}

namespace core {

// What the handler does once the user has read the message.
enum class FollowUp { None, Reconnect };

// A translated error as the user sees it. Texts break lines with "\n".
struct ErrorMessage {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    FollowUp followUp = FollowUp::None;

    bool operator==(const ErrorMessage&) const = default;
};

// The one handler of every error that no window caught. It turns the texts of the
// database and of the in-memory tables into fixed Portuguese messages instead of
// showing them raw, points the user to the structure-update tools when a table or a
// column is missing, and restores the database connection when it was lost. After
// any message the action that raised the error is abandoned and the program goes on.
//
// The application owns one instance for its whole life.
class AppException {
public:
    // reconnect closes the database connection and opens it again, running the checks
    // that precede every connection; it may be empty when there is no connection.
    // underDebugger shows internal faults (with their text) instead of dropping them.
    AppException(Prompter& prompter, std::function<void()> reconnect, bool underDebugger = false);

    // Shows the message for e through the prompter, if there is one, then reconnects
    // when the connection was lost. An error of the reconnect is handled here in turn.
    void handle(const std::exception& e);

    // The message for e without showing it; nullopt when e is abandoned silently
    // (a cancellation, an internal fault, an unlisted status code, an empty text).
    std::optional<ErrorMessage> translate(const std::exception& e) const;

    // The message for the status code of an error of the procedure script runner
    // (the first code of its status vector); nullopt for a code not in the table.
    static std::optional<ErrorMessage> TRADUZ_ERRO_IB(const fb::Error& e);

private:
    void reconnect();

    Prompter& m_prompter;
    std::function<void()> m_reconnect;
    bool m_underDebugger;
    bool m_reconnecting = false;
};

}  // namespace core
