import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The interface language: "Same as system · <language>" first, then the sixteen languages by
// their own names, the machine-translated ones tagged. At most 260 wide.
AppComboBox {
    id: picker

    required property SettingsModel settings

    objectName: "languagePicker"
    implicitWidth: 260
    implicitHeight: 36
    textRole: "name"
    valueRole: "code"
    model: settings.languageOptions
    currentIndex: settings.languageIndex
    onActivated: index => settings.setLocale(valueAt(index))

    delegate: ItemDelegate {
        id: option
        required property int index
        required property var modelData
        objectName: "languageOption"
        width: ListView.view ? ListView.view.width : picker.width
        implicitHeight: 36
        highlighted: picker.highlightedIndex === index
        contentItem: RowLayout {
            spacing: Theme.spaceM
            Label {
                Layout.fillWidth: option.index === 0
                text: option.modelData.name
                font.bold: picker.currentIndex === option.index
                elide: Text.ElideRight
                color: Theme.ink
            }
            Label {
                objectName: "machineTag"
                visible: option.index > 0 && option.modelData.machineTranslated
                text: qsTrId("languageMachine")
                font.pixelSize: Theme.fontCaption
                color: Theme.muted
            }
            Item { Layout.fillWidth: option.index > 0 }
        }
        background: Rectangle {
            radius: Theme.fieldRadius - 4
            color: option.highlighted ? Theme.alpha(Theme.ink, 0.08) : "transparent"
        }
    }

    popup.objectName: "languageList"
}
