/*
 * Holds the application and account id that QML sets and tells the subclass when to refresh. Each
 * setter drops the held view and calls _reload. setApp also moves the listChanged connection to
 * the new application's account list, so later list publishes reload too.
 */
#include "ui/screens/card/account_follower.h"

#include <QMetaProperty>

#include "ui/app/account_list_model.h"

namespace veltrane::ui {

AccountFollower::AccountFollower(QObject* parent) : QObject(parent) {}

void AccountFollower::setApp(VeltraneApp* app) {
    if (_app == app) return;
    // Cut first, so the replaced application's list can no longer call _reload on this object.
    disconnect(_listConnection);
    _app = app;
    _view.reset();
    if (_app) _listConnection = connect(_app->accounts(), &AccountListModel::listChanged, this, [this] { _reload(); });
    _reload();
    Q_EMIT appChanged();
}

void AccountFollower::setAccountId(const QString& id) {
    if (_accountId == id) return;
    _accountId = id;
    _view.reset();
    _accountSwitched();
    _reload();
    Q_EMIT accountIdChanged();
}

QVariantList AccountFollower::_valuesAnnouncedBy(const QMetaMethod& notifier) const {
    QVariantList values;
    const QMetaObject* meta = metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal() && property.notifySignal() == notifier) values << property.read(this);
    }
    return values;
}

const AccountView* AccountFollower::_listed() const {
    return _app && !_accountId.isEmpty() ? _app->accounts()->viewOf(_accountId) : nullptr;
}

}  // namespace veltrane::ui
