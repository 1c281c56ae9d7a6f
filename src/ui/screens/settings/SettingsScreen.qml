import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The settings section's content (stand-in until the settings screen lands): the interface
// language and the theme, written through the settings commands.
Flickable {
    id: screen

    required property SettingsModel settings

    objectName: "settingsScreen"
    contentHeight: column.implicitHeight + 48
    clip: true

    ColumnLayout {
        id: column
        x: Math.max(24, (screen.width - width) / 2)
        y: 24
        width: Math.min(720, screen.width - 48)
        spacing: 16

        Label {
            objectName: "appearanceTitle"
            text: qsTrId("appearanceSection").toUpperCase()
            color: Theme.muted
            font.pixelSize: 12
            font.letterSpacing: 1.2
        }
        Card {
            Layout.fillWidth: true
            implicitHeight: rows.implicitHeight + 32

            ColumnLayout {
                id: rows
                anchors.fill: parent
                anchors.margins: 16
                spacing: 12

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "languageLabel"
                        Layout.fillWidth: true
                        text: qsTrId("language")
                        elide: Text.ElideRight
                    }
                    ComboBox {
                        id: languagePicker
                        objectName: "languagePicker"
                        Layout.preferredWidth: 260
                        textRole: "name"
                        valueRole: "code"
                        model: screen.settings.languageOptions
                        currentIndex: screen.settings.languageIndex
                        onActivated: screen.settings.setLocale(currentValue)
                    }
                }
                HairlineDivider {
                    Layout.fillWidth: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "themeLabel"
                        Layout.fillWidth: true
                        text: qsTrId("theme")
                        elide: Text.ElideRight
                    }
                    Repeater {
                        // In this order: system, dark, light (AppThemeMode 0, 2, 1).
                        model: [{ "mode": 0, "id": "themeSystem" }, { "mode": 2, "id": "themeDark" },
                                { "mode": 1, "id": "themeLight" }]
                        delegate: PillButton {
                            required property var modelData
                            objectName: "theme_" + modelData.id
                            outlined: true
                            filled: screen.settings.themeMode === modelData.mode
                            text: qsTrId(modelData.id)
                            onClicked: screen.settings.setThemeMode(modelData.mode)
                        }
                    }
                }
            }
        }
    }
}
