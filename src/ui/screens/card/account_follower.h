#pragma once

#include <optional>

#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "ui/app/veltrane_app.h"

namespace veltrane::ui {

// What the card's section editors share: QML sets the application and the account id, and the
// editor hears (through _reload) whenever either changes or the account list publishes. `_view`
// is the editor's copy of the account as it last took it; it is dropped when the application or
// the account id changes, so the next _reload starts from the new account.
class AccountFollower : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(veltrane::ui::VeltraneApp* app READ app WRITE setApp NOTIFY appChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY accountIdChanged)

public:
    VeltraneApp* app() const { return _app; }
    void setApp(VeltraneApp* app);
    QString accountId() const { return _accountId; }
    void setAccountId(const QString& id);

Q_SIGNALS:
    void appChanged();
    void accountIdChanged();

protected:
    explicit AccountFollower(QObject* parent = nullptr);

    // The account as the list has it now; null when it is not listed (or nothing is set).
    const AccountView* _listed() const;
    // The account, or the list, may have changed.
    virtual void _reload() = 0;
    // Another account is followed from now on; runs before the _reload that takes it.
    virtual void _accountSwitched() {}
    // The values of every property `notifier` announces, in declaration order. Taken before and
    // after a new view they tell whether anything shown changed: every poll brings a new view (a
    // newer sync time at least), and announcing an unchanged section would have its QML re-read
    // it and the window repaint.
    QVariantList _valuesAnnouncedBy(const QMetaMethod& notifier) const;

    QPointer<VeltraneApp> _app;
    QString _accountId;
    std::optional<AccountView> _view;

private:
    QMetaObject::Connection _listConnection;
};

}  // namespace veltrane::ui
