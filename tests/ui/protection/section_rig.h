#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "recording_commands.h"
#include "support/quick_items.h"
#include "runtime/settings_notifier.h"
#include "support/fake_stores.h"
#include "ui/app/veltrane_app.h"
#include "ui/models/account_list_model.h"
#include "ui/screens/card/account_card_model.h"

namespace veltrane::testing {

// The moment the rig's application stands still at; accounts that answered shortly before it are
// current for as long as a test runs.
inline const Timestamp kSectionNow = Timestamp(std::chrono::seconds(1'800'000'000));

// The two sections of the card in a window of their own, in a scrolling column as the card has
// them (protection first, a tall filler, the keys last), over the card the real application
// makes for the account. openWindow() again puts fresh sections on the same card, as showing the
// account again does.
class SectionRig : public ::testing::Test {
protected:
    // `acting` takes the operations instead of the recording `commands` (a real registry).
    void start(std::vector<AccountView> views, int width = 700, int height = 700, AccountCommands* acting = nullptr) {
        settings = std::make_unique<SettingsNotifier>(
            store, [](bool on) -> QCoro::Task<bool> { co_return on; }, [](bool) -> QCoro::Task<void> { co_return; });
        ui::VeltraneApp::prepareEngine(engine);
        app = std::make_unique<ui::VeltraneApp>(engine, *settings, acting ? acting : &commands,
                                            ui::VeltraneApp::Options{{QStringLiteral("en-US")}, false, {},
                                                                     [] { return kSectionNow; }});
        publish(std::move(views));
        openWindow(width, height);
    }

    // A new window with fresh sections over the account's card.
    void openWindow(int width = 700, int height = 700) {
        window.reset();
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui
Window {
    id: w
    required property AccountCardModel card
    color: Theme.background
    Flickable {
        id: scroll
        objectName: "cardScroll"
        anchors.fill: parent
        contentHeight: column.height
        Column {
            id: column
            width: scroll.width - 32
            x: 16
            spacing: 16
            ProtectionSection {
                width: column.width
                editor: w.card.protection
                onKeysRequested: keys.keysRequest += 1
            }
            Item { width: 1; height: 1400 }
            ApiKeysSection {
                id: keys
                width: column.width
                editor: w.card.keys
                scrollArea: scroll
            }
            Item { width: 1; height: 200 }
        }
    }
}
)",
                          QUrl(QStringLiteral("qrc:/test/SectionRig.qml")));
        QVariantMap initial{{QStringLiteral("card"), QVariant::fromValue(static_cast<QObject*>(card()))}};
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            std::abort();  // every later step needs the window
        }
        QObject* made = component.createWithInitialProperties(initial);
        if (!made) {
            ADD_FAILURE() << component.errorString().toStdString();
            std::abort();
        }
        window.reset(qobject_cast<QQuickWindow*>(made));
        ASSERT_TRUE(window);
        window->resize(width, height);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(waitFor([&] { return item("protectionSection") && item("apiKeysSection"); }));
    }

    void publish(std::vector<AccountView> views) { app->accounts()->apply(views); }
    // The card of the rig's account, as the application makes it.
    ui::AccountCardModel* card() const {
        return qobject_cast<ui::AccountCardModel*>(app->accounts()->listenerOf(QString::fromStdString(accountId)));
    }

    QQuickItem* item(const char* name) const { return findItem(window->contentItem(), QString::fromLatin1(name)); }
    QObject* popupItem(const char* name) const {
        // Popups live on the window's overlay.
        return findItem(window->contentItem()->parentItem(), QString::fromLatin1(name));
    }
    QString text(const char* name) const {
        QQuickItem* i = item(name);
        return i ? i->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }
    bool shown(const char* name) const {
        QQuickItem* i = item(name);
        return i && i->isVisible() && i->opacity() > 0;
    }

    void click(QQuickItem* i) {
        ASSERT_TRUE(i);
        ASSERT_TRUE(i->isVisible()) << i->objectName().toStdString();
        const QPoint at = i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
    }
    void click(const char* name) {
        QQuickItem* i = item(name);
        ASSERT_TRUE(i) << name;
        click(i);
    }
    // Scrolls the card so that the item sits in the upper part of the window (to click it).
    void reveal(const char* name) {
        QQuickItem* i = item(name);
        QQuickItem* scroll = item("cardScroll");
        ASSERT_TRUE(i && scroll) << name;
        auto* content = scroll->property("contentItem").value<QQuickItem*>();
        const qreal y = i->mapToItem(content, QPointF(0, 0)).y();
        scroll->setProperty("contentY", std::max<qreal>(0, y - 120));
        QTest::qWait(20);
    }

    // Focuses a field and types into it as a user does, key by key.
    void type(const char* field, const QString& text) {
        QQuickItem* i = item(field);
        ASSERT_TRUE(i) << field;
        i->forceActiveFocus();
        ASSERT_TRUE(waitFor([&] { return i->hasActiveFocus(); }));
        for (QChar c : text) {
            if (c == u'\b') {
                QTest::keyClick(window.get(), Qt::Key_Backspace);
            } else {
                QTest::keyClick(window.get(), c.toLatin1());
            }
        }
    }
    void key(Qt::Key k) { QTest::keyClick(window.get(), k); }

    std::string accountId = "acc-1";
    MemorySettingsStore store;
    std::unique_ptr<SettingsNotifier> settings;
    RecordingCommands commands;
    QQmlEngine engine;
    std::unique_ptr<ui::VeltraneApp> app;
    std::unique_ptr<QQuickWindow> window;
};

}  // namespace veltrane::testing
