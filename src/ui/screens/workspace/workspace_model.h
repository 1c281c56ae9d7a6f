#pragma once

#include <map>
#include <optional>
#include <string>

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "domain/models/risk_limits.h"

namespace veltrane::ui {

// The two sections of the workspace; exactly one is shown. QML: WorkspaceSection.Settings.
namespace WorkspaceSection {
Q_NAMESPACE
QML_ELEMENT
enum Value { Accounts, Settings };
Q_ENUM_NS(Value)
}  // namespace WorkspaceSection

// Below this width (logical pixels) the workspace is compact; the width itself is not.
inline constexpr int kCompactBelow = 900;
bool isCompactWidth(double width);

// The section that `_toggleSection(requested)` leaves shown: back to the accounts when the
// requested section is already shown, else the requested one.
WorkspaceSection::Value toggledSection(WorkspaceSection::Value shown, WorkspaceSection::Value requested);

// Interface state of the workspace that outlives one screen element: the section shown and the
// limit drafts typed but not applied, per account (kept in memory only, for the window's life, so
// an edit survives switching to another account and back).
class WorkspaceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltrane::ui::WorkspaceSection::Value section READ section WRITE setSection NOTIFY sectionChanged)

public:
    explicit WorkspaceModel(QObject* parent = nullptr);

    WorkspaceSection::Value section() const { return _section; }
    void setSection(WorkspaceSection::Value section);
    Q_INVOKABLE void toggleSection(veltrane::ui::WorkspaceSection::Value section);
    Q_INVOKABLE bool compactFor(double width) const { return isCompactWidth(width); }

    // The unapplied limits of an account; none when there is no draft.
    std::optional<RiskLimits> draft(const std::string& accountId) const;
    void setDraft(const std::string& accountId, const RiskLimits& limits);
    void clearDraft(const std::string& accountId);

Q_SIGNALS:
    void sectionChanged();
    void draftChanged(const QString& accountId);

private:
    WorkspaceSection::Value _section = WorkspaceSection::Accounts;
    std::map<std::string, RiskLimits> _drafts;
};

}  // namespace veltrane::ui
