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

}  // namespace veltrane::ui
