import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The settings section's content: the interface language and the theme, minimize to tray and
// launch at login. Every control writes through the settings commands and shows what the
// settings state publishes; the screen keeps nothing but its scroll position. Its title is the
// pane's header, so it does not repeat it.
Flickable {
    id: screen

    required property SettingsModel settings

    objectName: "settingsScreen"
    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        width: Math.min(720, screen.width - 32)
        x: Math.round((screen.width - width) / 2)
        y: 24
        spacing: Theme.space3xl

        SettingsGroup {
            Layout.fillWidth: true
            title: qsTrId("appearanceSection")
            titleObjectName: "appearanceTitle"

            SettingsRow {
                titleObjectName: "languageLabel"
                hintObjectName: "languageMachineNote"
                title: qsTrId("language")
                hint: screen.settings.machineTranslated ? qsTrId("languageMachineNote") : ""

                LanguagePicker {
                    anchors.fill: parent
                    settings: screen.settings
                }
            }
            HairlineDivider {
                Layout.fillWidth: true
            }
            SettingsRow {
                titleObjectName: "themeLabel"
                title: qsTrId("theme")

                SegmentedControl {
                    objectName: "themeControl"
                    anchors.fill: parent
                    // In this order: system, dark, light (AppThemeMode 0, 2, 1).
                    parts: [{ "value": 0, "text": qsTrId("themeSystem"), "name": "themeSystem" },
                            { "value": 2, "text": qsTrId("themeDark"), "name": "themeDark" },
                            { "value": 1, "text": qsTrId("themeLight"), "name": "themeLight" }]
                    current: screen.settings.themeMode
                    onActivated: value => screen.settings.setThemeMode(value)
                }
            }
        }

        SettingsGroup {
            Layout.fillWidth: true
            title: qsTrId("systemSection")
            titleObjectName: "systemTitle"

            SettingsRow {
                titleObjectName: "minimizeToTrayLabel"
                title: qsTrId("minimizeToTray")
                hint: qsTrId("minimizeToTrayHint")

                AppSwitch {
                    id: traySwitch
                    objectName: "minimizeToTraySwitch"
                    anchors.fill: parent
                    leftPadding: 0
                    rightPadding: 0
                    checked: screen.settings.minimizeToTray
                    onToggled: {
                        screen.settings.setMinimizeToTray(checked)
                        checked = Qt.binding(() => screen.settings.minimizeToTray)
                    }
                }
            }
            HairlineDivider {
                Layout.fillWidth: true
            }
            SettingsRow {
                titleObjectName: "notifyProtectionLabel"
                title: qsTrId("notifyProtection")
                hint: qsTrId("notifyProtectionHint")

                AppSwitch {
                    objectName: "notifyProtectionSwitch"
                    anchors.fill: parent
                    leftPadding: 0
                    rightPadding: 0
                    checked: screen.settings.notifyProtection
                    onToggled: {
                        screen.settings.setNotifyProtection(checked)
                        checked = Qt.binding(() => screen.settings.notifyProtection)
                    }
                }
            }
            HairlineDivider {
                Layout.fillWidth: true
            }
            SettingsRow {
                titleObjectName: "autostartLabel"
                hintObjectName: "autostartHint"
                title: qsTrId("autoStart")
                unavailable: !screen.settings.autostartAvailable
                hint: screen.settings.autostartAvailable ? qsTrId("autoStartHint") : qsTrId("autoStartUnavailable")

                AppSwitch {
                    objectName: "autostartSwitch"
                    anchors.fill: parent
                    leftPadding: 0
                    rightPadding: 0
                    enabled: screen.settings.autostartAvailable
                    checked: screen.settings.autostart
                    onToggled: {
                        screen.settings.setAutostart(checked)
                        checked = Qt.binding(() => screen.settings.autostart)
                    }
                }
            }
        }
    }
}
