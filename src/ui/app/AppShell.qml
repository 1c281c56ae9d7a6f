import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// The page that hosts the workspace, kept inside the window on all four sides.
Page {
    id: shell

    required property VeltraneApp app

    objectName: "appShell"
    padding: 0
    background: Rectangle {
        color: Theme.background
    }

    Workspace {
        anchors.fill: parent
        app: shell.app
    }
}
