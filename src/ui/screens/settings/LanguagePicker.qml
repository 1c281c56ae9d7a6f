import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The interface language: "Same as system · <language>" first, then the sixteen languages by
// their own names, the machine-translated ones tagged. At most 260 wide.
ComboBox {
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

    contentItem: Label {
        leftPadding: 14
        rightPadding: picker.indicator.width + 4
        text: picker.displayText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: Theme.ink
    }
    indicator: AppIcon {
        x: picker.width - width - 10
        y: (picker.height - height) / 2
        glyph: Icons.expandMore
        size: 20
        color: Theme.muted
    }
    background: Rectangle {
        radius: Theme.fieldRadius
        color: picker.hovered ? Theme.alpha(Theme.ink, 0.06) : "transparent"
        border.width: Theme.hairlineWidth
        border.color: picker.visualFocus ? Theme.ink : Theme.hairline
    }

    delegate: ItemDelegate {
        id: option
        required property int index
        required property var modelData
        objectName: "languageOption"
        width: ListView.view ? ListView.view.width : picker.width
        implicitHeight: 36
        highlighted: picker.highlightedIndex === index
        contentItem: RowLayout {
            spacing: 8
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
                font.pixelSize: 11
                color: Theme.muted
            }
            Item { Layout.fillWidth: option.index > 0 }
        }
        background: Rectangle {
            color: option.highlighted ? Theme.alpha(Theme.ink, 0.08) : "transparent"
        }
    }

    popup: Popup {
        objectName: "languageList"
        y: picker.height + 4
        width: picker.width
        // The whole list when the window has room for it; the popup keeps inside the window.
        implicitHeight: contentItem.implicitHeight + 12
        margins: 8
        padding: 6
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: picker.popup.visible ? picker.delegateModel : null
            currentIndex: picker.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            radius: Theme.fieldRadius
            color: Theme.container
            border.width: Theme.hairlineWidth
            border.color: Theme.hairline
        }
    }
}
