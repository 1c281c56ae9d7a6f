/*
 * Runs the program inside the test process and drives it the way a person would. The constructor
 * records `_current` and installs a message handler that keeps every log line. `start` builds a
 * `Program` and waits for its window. `all` walks the object and item trees to find objects by
 * objectName; `find`, `item`, `shows` and `showsText` filter that walk by what is visible.
 * `click`, `typeInto` and `choose` send real mouse and key events to the window, and `shot` saves
 * numbered screenshots. Each of these waits is bounded by a deadline.
 */
#include <gtest/gtest.h>

#include "journey/journey_harness.h"

#include <algorithm>
#include <set>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include "async/async_util.h"
#include "support/await_task.h"

namespace veltrane::testing {

// The one live Journey, which the static message handler writes to. A second Journey would take it
// over, and either destructor sets it back to null.
Journey* Journey::_current = nullptr;

namespace {

// An empty or unset environment variable falls back to the folder fixed at build time.
QString screensFolder() {
    const QString chosen = qEnvironmentVariable("VELTRANE_JOURNEY_SCREENS");
    return chosen.isEmpty() ? QStringLiteral(VELTRANE_JOURNEY_SCREENS_DIR) : chosen;
}

// An item with opacity 0 counts as hidden even when it is visible. For non-items, "opened" is
// checked before "visible", so a popup that is closed but still visible counts as not shown.
bool isShown(QObject* o) {
    if (auto* item = qobject_cast<QQuickItem*>(o)) return item->isVisible() && item->opacity() > 0;
    // Popups and dialogs are not items; they say whether they are open.
    const QVariant opened = o->property("opened");
    if (opened.isValid()) return opened.toBool();
    const QVariant visible = o->property("visible");
    return visible.isValid() && visible.toBool();
}

}  // namespace

// `_current` is set before the handler is installed, so the handler has somewhere to write from
// the very first message. Only .png files are removed from the folder; other files and subfolders
// stay.
Journey::Journey() {
    _current = this;
    _previousHandler = qInstallMessageHandler(&Journey::_onMessage);
    QDir().mkpath(_root.path() + QStringLiteral("/home"));
    // The screenshots of the last run only.
    _screens = QDir(screensFolder());
    if (_screens.exists()) {
        for (const QString& png : _screens.entryList({QStringLiteral("*.png")}, QDir::Files)) _screens.remove(png);
    }
    QDir().mkpath(_screens.path());
    std::printf("Journey screenshots: %s\n", qPrintable(_screens.absolutePath()));
    std::fflush(stdout);
}

// If a failed ASSERT left the program running, it is asked to exit and given up to 20 s before
// `Program` is destroyed. The handler is restored only afterwards, so messages logged during
// shutdown are still kept.
Journey::~Journey() {
    if (_program && !_finished) {
        _program->requestExit();
        waitFor([&] { return _finished; }, std::chrono::seconds(20));
    }
    _program.reset();
    qInstallMessageHandler(_previousHandler);
    _current = nullptr;
}

// Each message is kept in `_output` and then passed on to the previous handler, so it still
// reaches the test's own output.
void Journey::_onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (_current) _current->_output.append(text);
    if (_current && _current->_previousHandler) _current->_previousHandler(type, context, text);
}

// ASSERT failures return only from this helper, not from the calling test.
void Journey::start() {
    ASSERT_FALSE(_program) << "the program runs already";
    Program::Options options;
    options.appSupportDirectory = appDir();
    options.homeDirectory = _root.path() + QStringLiteral("/home");
    // The person speaks English; the system says so, whatever this machine's locale is.
    options.systemLanguages = {QStringLiteral("en-US")};
    // No update information is asked for: the journey stays off the internet.
    options.updateAddress = QUrl();
    _program = std::make_unique<Program>(options);
    // Reset on each start, so a second start does not see the first run's end.
    _finished = false;
    _exitCode = -1;
    // `_program` is the context object, so this connection goes away with the Program.
    QObject::connect(_program.get(), &Program::finished, _program.get(), [this](int code) {
        _finished = true;
        _exitCode = code;
    });
    async::startDetached(_program->start(), "Journey: start");
    // The wait also ends on `finished`, so a program that ends early fails here at once instead of
    // after 60 s.
    ASSERT_TRUE(waitFor([&] { return _finished || (_program->isStarted() && _program->window()); },
                        std::chrono::seconds(60)))
        << "the program did not start within a minute";
    ASSERT_FALSE(_finished) << "the program ended at start with " << _exitCode;
    ASSERT_NE(_program->app(), nullptr) << "no interface: " << output().toStdString();
    ASSERT_TRUE(waitFor([&] { return _program->window()->isExposed(); }, std::chrono::seconds(30)))
        << "the window never showed on the X server";
    // `item` throws `std::runtime_error` out of `start` if the workspace does not show within 20
    // s.
    item(QStringLiteral("workspace"));
}

void Journey::quitThroughTray() {
    ASSERT_TRUE(_program && _program->services());
    QAction* exit = _program->services()->tray().menuItem(QStringLiteral("exit"));
    ASSERT_NE(exit, nullptr) << "the tray has no exit";
    exit->trigger();
    ASSERT_TRUE(waitFor([&] { return _finished; }, std::chrono::seconds(30))) << "the program did not end";
    EXPECT_EQ(_exitCode, 0);
    // Releasing the program lets a later `start()` pass its ASSERT_FALSE(_program).
    _program.reset();
}

QQuickWindow& Journey::window() {
    if (!_program || !_program->window()) throw std::logic_error("no window");
    return *_program->window();
}

// The walk is depth-first from a stack, so `found` is not in on-screen order. `seen` stops objects
// that are reachable through both trees from being visited or reported twice.
std::vector<QObject*> Journey::all(const QString& objectName) {
    std::vector<QObject*> found;
    if (!_program || !_program->window()) return found;
    // Items hang in two trees: QObject parents (popups, dialogs, delegates' owners) and the
    // visual parents of items (what the window draws). Both are walked.
    std::set<QObject*> seen;
    std::vector<QObject*> pending{_program->window(), _program->window()->contentItem()};
    while (!pending.empty()) {
        QObject* o = pending.back();
        pending.pop_back();
        if (!o || !seen.insert(o).second) continue;
        if (o->objectName() == objectName) found.push_back(o);
        for (QObject* child : o->children()) pending.push_back(child);
        if (auto* item = qobject_cast<QQuickItem*>(o)) {
            for (QQuickItem* child : item->childItems()) pending.push_back(child);
        }
        // Only objects that are not items but have a contentItem property are followed this way;
        // items reach their content through childItems.
        if (o->metaObject()->indexOfProperty("contentItem") >= 0 && !qobject_cast<QQuickItem*>(o)) {
            // A popup's content lives in the window's overlay, reached through its contentItem.
            pending.push_back(o->property("contentItem").value<QObject*>());
        }
    }
    return found;
}

bool Journey::shows(const QString& objectName) {
    for (QObject* o : all(objectName)) {
        if (isShown(o)) return true;
    }
    return false;
}

// The result of `waitFor` is not used: if `shown` is still null, the deadline has passed. The
// first visible match in walk order wins.
QObject* Journey::find(const QString& objectName, std::chrono::milliseconds deadline) {
    QObject* shown = nullptr;
    waitFor([&] {
        for (QObject* o : all(objectName)) {
            if (isShown(o)) {
                shown = o;
                return true;
            }
        }
        return false;
    }, deadline);
    if (!shown) throw std::runtime_error("nothing named \"" + objectName.toStdString() + "\" shows");
    return shown;
}

QQuickItem* Journey::item(const QString& objectName, std::chrono::milliseconds deadline) {
    auto* i = qobject_cast<QQuickItem*>(find(objectName, deadline));
    if (!i) throw std::runtime_error("\"" + objectName.toStdString() + "\" is not an item");
    return i;
}

// The first of the two properties that the object has decides the text, even when that text is
// empty.
QString Journey::text(QObject* o) {
    for (const char* name : {"displayText", "text"}) {
        const QVariant v = o->property(name);
        if (v.isValid()) return v.toString();
    }
    return {};
}

// Example: the item's top is at 900 in content coordinates and its height is 40; contentY is 0,
// the view height is 400 and contentHeight is 1500. Then room is 1100 and wanted is 900+20−200 =
// 720. Areas are adjusted from the innermost outward.
void Journey::scrollIntoView(QQuickItem* item) {
    // Each scrolling area around the item moves it into the middle of its view, as a wheel would.
    for (QQuickItem* area = item->parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable")) continue;
        auto* content = area->property("contentItem").value<QQuickItem*>();
        if (!content) continue;
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal contentY = area->property("contentY").toReal();
        const qreal viewHeight = area->height();
        if (top >= contentY && top + item->height() <= contentY + viewHeight) continue;
        const qreal room = std::max<qreal>(0, area->property("contentHeight").toReal() - viewHeight);
        const qreal wanted = std::clamp<qreal>(top + item->height() / 2 - viewHeight / 2, 0, room);
        area->setProperty("contentY", wanted);
    }
}

void Journey::click(QQuickItem* item) {
    // Width above 0 excludes items that have not been laid out yet. The point to click is mapped
    // after scrolling, so it reflects the new scroll position.
    if (!waitFor([&] { return item->isVisible() && item->isEnabled() && item->width() > 0; })) {
        throw std::runtime_error("\"" + item->objectName().toStdString() + "\" cannot be clicked");
    }
    scrollIntoView(item);
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, at);
}

void Journey::typeInto(const QString& objectName, const QString& text) {
    QQuickItem* field = item(objectName);
    click(field);
    if (!waitFor([&] { return field->hasActiveFocus(); })) {
        throw std::runtime_error("\"" + objectName.toStdString() + "\" took no focus");
    }
    for (const QChar c : text) {
        // ASCII characters go through keyClick, which derives the key from the char. Other
        // characters are sent as Key_unknown carrying just the text.
        if (c.unicode() < 0x80) {
            QTest::keyClick(&window(), char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void Journey::choose(const QString& comboObjectName, const QString& entryText) {
    QQuickItem* combo = item(comboObjectName);
    click(combo);
    auto* popup = combo->property("popup").value<QObject*>();
    if (!popup || !waitFor([&] { return popup->property("opened").toBool(); })) {
        throw std::runtime_error("the list of \"" + comboObjectName.toStdString() + "\" did not open");
    }
    auto* list = popup->property("contentItem").value<QQuickItem*>();
    int index = -1;
    // `find` is the combo's own invokable method; if the call fails, `index` stays at -1 and the
    // code reports the entry as missing.
    QMetaObject::invokeMethod(combo, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, entryText));
    if (!list || index < 0) throw std::runtime_error("\"" + entryText.toStdString() + "\" is not in the list");
    // Scrolled to, as a wheel would, then clicked.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /* Center */));
    QQuickItem* entry = nullptr;
    // `itemAtIndex` returns null until the list has created the delegate, so the call is repeated
    // inside the wait.
    waitFor([&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, index));
        return entry && entry->isVisible() && text(entry) == entryText;
    });
    if (!entry) throw std::runtime_error("\"" + entryText.toStdString() + "\" never showed in the list");
    click(entry);
    // The result is ignored: `choose` only gives the popup time to close.
    waitFor([&] { return !popup->property("visible").toBool(); });
}

bool Journey::waitFor(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    return spinUntil(done, deadline);
}

::testing::AssertionResult Journey::showsText(const QString& objectName, const QString& expected,
                                              std::chrono::milliseconds deadline) {
    // `found` and `seen` hold the last visible object's text, so a timeout can tell whether
    // nothing was shown or what text was shown instead.
    QString seen;
    bool found = false;
    const bool ok = waitFor([&] {
        for (QObject* o : all(objectName)) {
            if (!isShown(o)) continue;
            found = true;
            seen = text(o);
            if (seen == expected) return true;
        }
        return false;
    }, deadline);
    if (ok) return ::testing::AssertionSuccess();
    if (!found) return ::testing::AssertionFailure() << "nothing named \"" << objectName.toStdString() << "\" shows";
    return ::testing::AssertionFailure() << "\"" << objectName.toStdString() << "\" shows \"" << seen.toStdString()
                                         << "\", not \"" << expected.toStdString() << "\"";
}

void Journey::shot(const QString& name) {
    // What the window shows once the pending changes are drawn.
    QQuickWindow& w = window();
    bool drawn = false;
    // The connection is made before `update()` so the swap cannot be missed. It is dropped
    // afterwards because the lambda captures the local `drawn`.
    auto c = QObject::connect(&w, &QQuickWindow::frameSwapped, &w, [&] { drawn = true; });
    w.update();
    waitFor([&] { return drawn; }, std::chrono::seconds(5));
    QObject::disconnect(c);
    const QImage image = w.grabWindow();
    // `_shots` is incremented first and padded to two digits, so the third call with "cut" writes
    // "03-cut.png".
    const QString file = _screens.filePath(QStringLiteral("%1-%2.png").arg(++_shots, 2, 10, QLatin1Char('0')).arg(name));
    EXPECT_TRUE(!image.isNull() && image.save(file)) << "screenshot not saved: " << file.toStdString();
}

}  // namespace veltrane::testing
