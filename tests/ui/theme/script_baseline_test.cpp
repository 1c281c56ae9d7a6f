// Text in a script the theme font lacks comes from a fallback font with other ascent and
// descent; the theme's one-line controls still set it on the baseline Latin text has there.
#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include "support/quick_items.h"
#include "ui/app/veltrane_app.h"
#include "ui/theme/app_theme.h"

using namespace veltrane;
using namespace veltrane::ui;

namespace {

// The text item under `root` showing `text`.
QQuickItem* textItem(QQuickItem* root, const QString& text) {
    // Depth-first search in pre-order. The item itself is tested before its children, and the
    // children in childItems() order, so the first matching label wins. A null root ends that
    // branch with nullptr.
    if (!root) return nullptr;
    // inherits() matches by class name, so subclasses of QQuickText count too. The comparison is
    // on the text property, the whole string that was set. This is how the squeezed-button test
    // below still finds its label by the full words.
    if (root->inherits("QQuickText") && root->property("text").toString() == text) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = textItem(child, text)) return found;
    }
    return nullptr;
}

// Where the baseline of `text` lies in `control`, transforms included.
double baselineIn(QQuickItem* control, const QString& text) {
    // A missing label is reported with ADD_FAILURE rather than ASSERT, which cannot be used in a
    // function that returns a value. Returning 0 lets the remaining controls still be measured.
    QQuickItem* item = textItem(control, text);
    if (!item) {
        ADD_FAILURE() << "no text item for " << text.toStdString();
        return 0;
    }
    // The point (0, baselineOffset) in the label's own coordinates is mapped into the control's
    // coordinates. Padding, centring and any transform on the items in between are therefore
    // counted. The result is the baseline's distance from the control's top edge.
    return item->mapToItem(control, QPointF(0, item->baselineOffset())).y();
}

}  // namespace

// Each control is built twice, once with Latin text and once with Devanagari. The two baselines
// are compared relative to each control's vertical middle rather than its top, so a difference in
// the controls' heights alone does not count.
TEST(ScriptBaseline, DevanagariSitsOnTheLatinBaselineInButtonsBadgesAndChoices) {
    QQmlEngine engine;
    VeltraneApp::prepareEngine(engine);
    // prepareEngine must leave a theme reachable through the engine. The ASSERT ends the test
    // before any control is built without one.
    ASSERT_NE(VeltraneApp::themeOf(engine), nullptr);
    QQmlComponent component(&engine);
    // Each objectName is the control's short name followed by Latin or Devanagari. These are the
    // same names the loop below builds from Pair::control.
    component.setData(R"(
import QtQuick
import Veltrane.Ui
Window {
    width: 700; height: 400
    property string latin: "Test connection"
    property string devanagari: "कनेक्शन जाँचें"
    Column {
        PillButton { objectName: "pillLatin"; filled: true; glyph: Icons.bolt; text: latin }
        PillButton { objectName: "pillDevanagari"; filled: true; glyph: Icons.bolt; text: devanagari }
        MiniBadge { objectName: "badgeLatin"; text: "LONG" }
        MiniBadge { objectName: "badgeDevanagari"; text: "लॉन्ग" }
        AppCheckBox { objectName: "checkLatin"; text: latin }
        AppCheckBox { objectName: "checkDevanagari"; text: devanagari }
        AppSwitch { objectName: "switchLatin"; text: latin }
        AppSwitch { objectName: "switchDevanagari"; text: devanagari }
        AppComboBox { objectName: "comboLatin"; width: 300; model: [latin] }
        AppComboBox { objectName: "comboDevanagari"; width: 300; model: [devanagari] }
        AppBusyIndicator { objectName: "busyLatin"; running: true; text: latin }
        AppBusyIndicator { objectName: "busyDevanagari"; running: true; text: devanagari }
    }
}
)", QUrl());
    // The created window is owned here and deleted when the test ends. create() returns null when
    // the QML fails, and errorString() says why.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    QQuickItem* content = window->contentItem();
    // The texts are read back from the window's properties, so the search below uses exactly the
    // strings the controls were bound to.
    const QString latin = root->property("latin").toString();
    const QString devanagari = root->property("devanagari").toString();

    // The badges carry literal texts of their own. Each pair therefore names the texts its two
    // instances show, rather than always using the window's properties.
    struct Pair {
        const char* control;
        QString latinText;
        QString devanagariText;
    };
    const Pair pairs[] = {
        {"pill", latin, devanagari},     {"badge", QStringLiteral("LONG"), QString::fromUtf8("लॉन्ग")},
        {"check", latin, devanagari},    {"switch", latin, devanagari},
        {"combo", latin, devanagari},    {"busy", latin, devanagari},
    };
    // An example of the check: if the Latin pill is 36 high with its baseline at 23, its baseline
    // lies 5 below the middle. The Devanagari pill must then give 5 within 0.75, whatever its own
    // height.
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.control);
        QQuickItem* a = veltrane::testing::findItem(content, QString::fromLatin1(p.control) + "Latin");
        QQuickItem* b = veltrane::testing::findItem(content, QString::fromLatin1(p.control) + "Devanagari");
        // Both instances must exist; a missing objectName ends the test here rather than measuring
        // nullptr.
        ASSERT_TRUE(a && b);
        // Measured from the middle of each control, which is where both centre their text.
        EXPECT_NEAR(baselineIn(b, p.devanagariText) - b->height() / 2, baselineIn(a, p.latinText) - a->height() / 2, 0.75);
    }
}

// baselineDrop must be exactly 0 for text the theme font draws itself (Latin with figures and
// spaces, an umlaut, Cyrillic) and for the empty string. It must be above 0 for Devanagari, at
// each of three pixel sizes.
TEST(ScriptBaseline, LatinTextIsNotMoved) {
    // A bare AppTheme, with no QML engine, is enough to call baselineDrop.
    AppTheme theme;
    QFont font(AppTheme::fontFamily());
    for (int size : {11, 13, 14}) {
        font.setPixelSize(size);
        for (const char* text : {"Apply", "10 000.00 USDT", "Über", "Протекция", ""}) {
            EXPECT_EQ(theme.baselineDrop(QString::fromUtf8(text), font), 0) << size << " " << text;
        }
        EXPECT_GT(theme.baselineDrop(QString::fromUtf8("लागू करें"), font), 0) << size;
    }
}

// A button given less room than its words (a dialog's row in a long language) keeps its text
// inside itself, elided; with room, the text is whole.
TEST(PillButtonText, ASqueezedButtonElidesInsteadOfDrawingPastItsEdge) {
    QQmlEngine engine;
    VeltraneApp::prepareEngine(engine);
    QQmlComponent component(&engine);
    // The same words go in two buttons: one at its natural width, one held to 160 pixels.
    component.setData(R"(
import QtQuick
import Veltrane.Ui
Window {
    width: 700; height: 200
    property string words: "Открыть страницу загрузки"
    Column {
        PillButton { objectName: "roomy"; glyph: Icons.openInNew; text: words }
        PillButton { objectName: "squeezed"; width: 160; glyph: Icons.openInNew; text: words }
    }
}
)", QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    const QString words = root->property("words").toString();
    for (const char* name : {"roomy", "squeezed"}) {
        SCOPED_TRACE(name);
        QQuickItem* button = veltrane::testing::findItem(window->contentItem(), QString::fromLatin1(name));
        ASSERT_TRUE(button);
        QQuickItem* label = textItem(button, words);
        ASSERT_TRUE(label);
        // This is the label's own rectangle in the button's coordinates. Its right edge must stay
        // left of the button's right padding, with half a pixel allowed for rounding.
        const QRectF drawn = label->mapRectToItem(button, QRectF(0, 0, label->width(), label->height()));
        EXPECT_LE(drawn.right(), button->width() - button->property("rightPadding").toDouble() + 0.5);
        // truncated must be true for the squeezed button and false for the roomy one, so elision
        // happens only when the room is short.
        EXPECT_EQ(label->property("truncated").toBool(), QString::fromLatin1(name) == QLatin1String("squeezed"));
    }
}
