#pragma once

#include <memory>
#include <vector>

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"

namespace veltrane::ui {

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

    explicit AccountListModel(QObject* parent = nullptr);

    // Brings the rows to `views`, in its order, changing only what differs.
    void apply(const std::vector<AccountView>& views);
    void apply(const std::shared_ptr<const std::vector<AccountView>>& views);

    int count() const { return static_cast<int>(_rows.size()); }
    const AccountView* viewAt(int row) const;
    // The view of an account id; null when it is not listed.
    const AccountView* viewOf(const QString& accountId) const { return viewAt(indexOf(accountId)); }
    // The row of an account id; -1 when it is not listed.
    Q_INVOKABLE int indexOf(const QString& accountId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    // Once per apply() that changed anything, after all its row signals: for those that follow
    // one account or the whole list rather than rows.
    void listChanged();

private:
    std::vector<AccountView> _rows;
};

}  // namespace veltrane::ui
