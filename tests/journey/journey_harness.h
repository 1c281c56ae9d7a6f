#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "program/program.h"

class QQuickItem;
class QQuickWindow;

namespace veltrane::testing {

// A person's session with the program, in this test's own process: the program built exactly as
// main builds it (Program), on the X server of scripts/x-session.sh, with the private session
// bus and its unlocked keyring as the Secret Service, and a data home of real files in a
// temporary folder that outlives restarts. Items are found by objectName and read as they show;
// clicks and keys go to the window as a mouse and a keyboard would send them; every wait is for a
// condition with a deadline.
class Journey {
public:
    Journey();
    ~Journey();

    // ---- the program ----
    // Starts the program on the data home and waits until its window shows the workspace.
    void start();
    // Leaves through the tray's "exit", waits for the program's end and lets it go.
    void quitThroughTray();
    Program& program() { return *_program; }
    QQuickWindow& window();
    QString appDir() const { return _root.path() + QStringLiteral("/data/Veltrane"); }
    QString dataRoot() const { return _root.path(); }
    // Everything the program logged so far, as it was written.
    QString output() const { return _output.join('\n'); }

    // ---- the screen ----
    // All objects of this name, visible or not.
    std::vector<QObject*> all(const QString& objectName);
    // The one visible object of this name (waits for it; fails the test when none shows).
    QObject* find(const QString& objectName, std::chrono::milliseconds deadline = std::chrono::seconds(20));
    QQuickItem* item(const QString& objectName, std::chrono::milliseconds deadline = std::chrono::seconds(20));
    bool shows(const QString& objectName);
    // What an item shows as its text (a label's, a field's, a button's, a picker's).
    static QString text(QObject* o);
    // Scrolls every scrolling area around the item until it shows.
    static void scrollIntoView(QQuickItem* item);
    void click(QQuickItem* item);
    void click(const QString& objectName) { click(item(objectName)); }
    // Focuses the field by a click and types the text as keys.
    void typeInto(const QString& objectName, const QString& text);
    // Picks an entry of a drop-down by the text it shows.
    void choose(const QString& comboObjectName, const QString& entryText);

    // Runs the event loop until `done` holds; false when the deadline passed first.
    static bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(20));
    // Waits until the item of this name shows exactly this text; on a timeout the failure names
    // what it showed instead.
    ::testing::AssertionResult showsText(const QString& objectName, const QString& expected,
                                         std::chrono::milliseconds deadline = std::chrono::seconds(20));

    // Saves the window as it is now as the next numbered screenshot.
    void shot(const QString& name);
    QString screensDir() const { return _screens.path(); }

private:
    static void _onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QTemporaryDir _root;
    QDir _screens;
    int _shots = 0;
    std::unique_ptr<Program> _program;
    bool _finished = false;
    int _exitCode = -1;
    QStringList _output;
    QtMessageHandler _previousHandler = nullptr;
    static Journey* _current;
};

}  // namespace veltrane::testing
