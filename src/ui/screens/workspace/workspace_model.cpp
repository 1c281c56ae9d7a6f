#include "ui/screens/workspace/workspace_model.h"

namespace veltrane::ui {

bool isCompactWidth(double width) { return width < kCompactBelow; }

WorkspaceSection::Value toggledSection(WorkspaceSection::Value shown, WorkspaceSection::Value requested) {
    return shown == requested ? WorkspaceSection::Accounts : requested;
}

WorkspaceModel::WorkspaceModel(QObject* parent) : QObject(parent) {}

void WorkspaceModel::setSection(WorkspaceSection::Value section) {
    if (section == _section) return;
    _section = section;
    Q_EMIT sectionChanged();
}

void WorkspaceModel::toggleSection(WorkspaceSection::Value section) { setSection(toggledSection(_section, section)); }

std::optional<RiskLimits> WorkspaceModel::draft(const std::string& accountId) const {
    const auto it = _drafts.find(accountId);
    if (it == _drafts.end()) return std::nullopt;
    return it->second;
}

void WorkspaceModel::setDraft(const std::string& accountId, const RiskLimits& limits) {
    auto [it, inserted] = _drafts.try_emplace(accountId, limits);
    if (!inserted) {
        if (it->second == limits) return;
        it->second = limits;
    }
    Q_EMIT draftChanged(QString::fromStdString(accountId));
}

void WorkspaceModel::clearDraft(const std::string& accountId) {
    if (_drafts.erase(accountId) == 0) return;
    Q_EMIT draftChanged(QString::fromStdString(accountId));
}

}  // namespace veltrane::ui
