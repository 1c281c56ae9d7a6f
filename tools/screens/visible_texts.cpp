#include "visible_texts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace veltrane::screens {

namespace {

// What a text item shows; none for items that are not text.
std::optional<QString> shownText(const QQuickItem& item) {
    // A text field shows its display text: the dots of a password field, never what was typed.
    if (item.inherits("QQuickTextInput")) return item.property("displayText").toString();
    if (item.inherits("QQuickText") || item.inherits("QQuickTextEdit")) return item.property("text").toString();
    return std::nullopt;
}

// An icon drawn from the icon font: a private-use character, no words.
bool isIconGlyph(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_PrivateUse || c.isSurrogate();
    });
}

void collect(QQuickItem* item, const QRectF& visibleArea, double opacity, std::vector<VisibleText>& out) {
    if (!item->isVisible()) return;
    opacity *= item->opacity();
    if (opacity < 0.01) return;
    QRectF area = visibleArea;
    if (item->clip()) area &= item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (area.isEmpty()) return;

    if (const auto text = shownText(*item); text && !isIconGlyph(*text)) {
        const QRectF rect = item->mapRectToScene(item->boundingRect());
        if (rect.intersects(area)) out.push_back({*text, rect});
    }
    for (QQuickItem* child : item->childItems()) collect(child, area, opacity, out);
}

}  // namespace

std::vector<VisibleText> visibleTexts(QQuickWindow& window) {
    std::vector<VisibleText> out;
    QQuickItem* root = window.contentItem();
    while (root->parentItem()) root = root->parentItem();
    collect(root, QRectF(0, 0, window.width(), window.height()), 1.0, out);
    // Reading order; items on one line (tops within a few pixels) left to right.
    std::stable_sort(out.begin(), out.end(), [](const VisibleText& a, const VisibleText& b) {
        const double ay = std::round(a.rect.center().y() / 4.0);
        const double by = std::round(b.rect.center().y() / 4.0);
        if (ay != by) return ay < by;
        return a.rect.x() < b.rect.x();
    });
    return out;
}

QJsonArray visibleTextsJson(const std::vector<VisibleText>& texts) {
    QJsonArray array;
    for (const VisibleText& t : texts) {
        array.append(QJsonObject{{"text", t.text},
                                 {"x", std::round(t.rect.x())},
                                 {"y", std::round(t.rect.y())},
                                 {"width", std::round(t.rect.width())},
                                 {"height", std::round(t.rect.height())}});
    }
    return array;
}

}  // namespace veltrane::screens
