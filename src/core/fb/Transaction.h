#pragma once

namespace Firebird {
class ITransaction;
}

namespace fb {

class Connection;

// A read-committed transaction that waits on locks held by other users (the accounting
// system and other workstations share the database). Rolls back in its destructor
// unless committed; the destructor never throws.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isActive() const { return m_transaction != nullptr; }

    Connection& connection() const { return m_connection; }
    Firebird::ITransaction* handle() const;

private:
    Connection& m_connection;
    Firebird::ITransaction* m_transaction = nullptr;
};

}  // namespace fb
