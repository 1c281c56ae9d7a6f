#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QAbstractListModel>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "ui/models/protection_context.h"

namespace veltrane::ui {

// An object the account list makes for one account and tells of that account's changes alone
// (the account card). The list owns it for as long as the account is listed.
class AccountListener : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The account changed. `view` is the list's own row: it stays valid, and unchanged, until the
    // next call. `before` is what the row held until now, valid during the call only; null on the
    // first call. A null `view` says the account has left the list: the object is deleted soon
    // after and hears nothing more.
    virtual void takeView(const AccountView* view, const AccountView* before) = 0;
};

// The registry's published account list as one QML list model. A new list is applied row by
// row: rows whose view changed get dataChanged, new accounts are inserted, vanished ones removed
// and reordered ones moved, so a poll every 3 seconds never rebuilds the screen.
class AccountListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Accounts come from the registry")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        LabelRole,
        DisplayLabelRole,
        ExchangeRole,
        IsDemoRole,
        HasCredentialsRole,
        ConnectionRole,  // "disconnected", "connecting", "connected" or "error"
        IsProtectingRole,
        EquityRole,  // formatMoney of the equity, "" when unknown
        PositionCountRole,
        OrderCountRole,
        EventCountRole,
        LastErrorRole,
    };

    // Makes the listener of an account, on the first request for it.
    using ListenerFactory = std::function<std::unique_ptr<AccountListener>(const AccountView& view)>;

    explicit AccountListModel(QObject* parent = nullptr);
    ~AccountListModel() override;

    // Brings the rows to `views`, in its order, changing only what differs.
    void apply(const std::vector<AccountView>& views);
    void apply(const std::shared_ptr<const std::vector<AccountView>>& views);

    int count() const { return static_cast<int>(_rows.size()); }
    const AccountView* viewAt(int row) const;
    // The view of an account id; null when it is not listed.
    const AccountView* viewOf(const QString& accountId) const { return viewAt(indexOf(accountId)); }
    // Every listed view, in order.
    std::vector<const AccountView*> views() const;
    // The row of an account id; -1 when it is not listed.
    Q_INVOKABLE int indexOf(const QString& accountId) const;

    // What the accounts' protection states are decided against: the wall clock (the system's
    // unless set) and whether the running version is unsafe. protectionContextChanged is emitted
    // when either changes in a way a state can follow: the flag flips, or the moment comes when an
    // account's fresh data turns stale (a timer waits for the nearest one, set again after every
    // apply); a new view changes a state through the row signals as before.
    void setClock(std::function<Timestamp()> now);
    void setVersionUnsupported(bool unsupported);
    ProtectionContext protectionContext() const { return {_now(), _versionUnsupported}; }
    // Whether the timer waits for an account to turn stale.
    bool waitsForStaleness() const { return _staleTimer.isActive(); }
    // The clock moved (the timer's work, or a test's): emits protectionContextChanged and waits
    // for the next moment.
    void clockMoved();

    // How listeners are made (set once, by the application).
    void setListenerFactory(ListenerFactory make) { _makeListener = std::move(make); }
    // The listener of the account in `row`, made and handed its view on the first request; null
    // without a factory or for a row that does not exist.
    AccountListener* listenerAt(int row);
    AccountListener* listenerOf(const QString& accountId) { return listenerAt(indexOf(accountId)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    // Once per apply() that changed anything, after all its row signals: for those that follow
    // the whole list rather than rows.
    void listChanged();
    // The states of the accounts may read differently now with no new view (see setClock).
    void protectionContextChanged();

private:
    // Held by pointer so that a view keeps its address while rows move: a listener reads the
    // list's row rather than a copy of its own.
    struct Row {
        AccountView view;
        AccountListener* listener = nullptr;  // a child of the model
    };
    // Takes `next` into row `row` and tells its listener; false when nothing differs.
    bool _update(int row, const AccountView& next);

    // Waits for the next moment an account's data turns stale.
    void _scheduleStaleness();

    std::vector<std::unique_ptr<Row>> _rows;
    ListenerFactory _makeListener;
    std::function<Timestamp()> _now;
    bool _versionUnsupported = false;
    QTimer _staleTimer;
};

}  // namespace veltrane::ui
