#pragma once

#include <optional>

#include <QObject>
#include <QPalette>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace veltrane::ui {

// The desktop's light/dark preference as the freedesktop settings portal states it
// ("org.freedesktop.appearance" "color-scheme": 1 prefers dark, 2 prefers light, 0 no
// preference). The value may arrive wrapped in one or two D-Bus variants. None when the portal
// states no preference or something unreadable.
std::optional<bool> portalPrefersDark(const QVariant& value);

// The palette's own idea: dark when its window colour is darker than its text.
bool paletteIsDark(const QPalette& palette);

// Follows the desktop's light/dark preference live: through the settings portal on the session
// bus when one answers, otherwise from the application palette.
class SystemColorScheme : public QObject {
    Q_OBJECT
public:
    // Starts asking the portal; `dark()` answers from the palette until it replies.
    explicit SystemColorScheme(QObject* parent = nullptr);

    bool dark() const { return _portal.value_or(_palette); }
    bool portalAnswered() const { return _portal.has_value(); }

Q_SIGNALS:
    void darkChanged(bool dark);

private Q_SLOTS:
    void _onSettingChanged(const QDBusMessage& message);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void _set(std::optional<bool> portal, bool palette);

    std::optional<bool> _portal;
    bool _palette = false;
};

}  // namespace veltrane::ui
