#pragma once

#include <functional>

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QString>
#include <QTest>

// Shared by the tests that drive real QML windows offscreen.
namespace veltrane::testing {

// Runs the event loop until `condition` holds; false when `ms` passed first.
inline bool waitFor(const std::function<bool()>& condition, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(10);
    }
    return true;
}

// The first item of this objectName under `root`, walking the visual tree: items made by a Loader
// are visual children, not always QObject children.
inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

}  // namespace veltrane::testing
