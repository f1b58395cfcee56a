/*
 * Wraps a Firebird transaction handle. The constructor starts it, commit and rollback end it and
 * clear the handle, and handle() refuses to give out the handle once the transaction has ended.
 */
#include "Transaction.h"

#include "Connection.h"

using namespace Qt::StringLiterals;

namespace fb {

Transaction::Transaction(Connection& connection) : m_connection(connection)
{
    // Requests write access and read committed reading the latest committed version of each
    // record, waiting on a lock instead of failing at once.
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                        isc_tpb_wait};
    Firebird::IAttachment* attachment = connection.attachment();
    m_transaction = connection.client().call(
        [&](Firebird::ThrowStatusWrapper* status) { return attachment->startTransaction(status, sizeof tpb, tpb); });
}

Transaction::~Transaction()
{
    if (!m_transaction)
        return;
    Firebird::CheckStatusWrapper status(m_connection.client().master()->getStatus());
    m_transaction->rollback(&status);
    // A successful rollback releases the interface itself, so it is released here only after a
    // failed one. The status is checked rather than thrown, so nothing escapes the destructor.
    if (status.getState() & Firebird::IStatus::STATE_ERRORS)
        m_transaction->release();
    status.dispose();
}

Firebird::ITransaction* Transaction::handle() const
{
    if (!m_transaction)
        throw core::Error(u"Operação inválida: a transação já foi encerrada"_s);
    return m_transaction;
}

void Transaction::commit()
{
    Firebird::ITransaction* transaction = handle();
    m_connection.client().call([&](Firebird::ThrowStatusWrapper* status) { transaction->commit(status); });
    m_transaction = nullptr;
}

void Transaction::rollback()
{
    Firebird::ITransaction* transaction = handle();
    m_connection.client().call([&](Firebird::ThrowStatusWrapper* status) { transaction->rollback(status); });
    m_transaction = nullptr;
}

}  // namespace fb
