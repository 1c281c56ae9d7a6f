import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The card's API-keys section: the account's exchange site, its key pair and the connection
// test. Stored keys are never shown: the fields start empty and only hint that a value is stored.
Item {
    id: section

    // The card's API-keys editor: the section's state and what it does.
    required property ApiKeysEditor editor
    // The card's count of keys requests; each increase asks the section to open and show itself.
    property int keysRequest: 0
    // The card's scrolling area, to bring the section into view.
    property Flickable scrollArea: null

    // Open without stored keys. Bound from the start, so that a card shown for such an account
    // opens at once rather than fading in; _reset() and the header change it later.
    property bool expanded: !editor.hasCredentials
    // The user picked "Other address" and has not applied it yet.
    property bool _otherPicked: false
    // The state starts once the account is known (open without stored keys).
    property bool _started: false

    objectName: "apiKeysSection"
    implicitHeight: box.implicitHeight

    Connections {
        target: section.editor
        function onIsDemoChanged() { demoCheck.checked = section.editor.isDemo }
        function onChanged() { if (!section._started && section.editor.known) section._reset() }
        function onBecameConnected() {
            // Typed keys do not stay on screen after a successful connection.
            if (section.expanded) {
                section.expanded = false
                keyField.clear()
                secretField.clear()
            }
        }
    }

    // The typed other addresses, as the editor judges them.
    function _tellDraft() {
        editor.editOtherDraft(otherBox.visible, otherRest.text, otherStream.text)
    }

    function _reset() {
        _started = editor.known
        expanded = !editor.hasCredentials
        _otherPicked = false
        keyField.clear()
        secretField.clear()
        secretField.shown = false
        demoCheck.checked = editor.isDemo
        editor.clearSiteProblems()
    }

    Component.onCompleted: _reset()

    onKeysRequestChanged: {
        expanded = true
        if (section.Window.window) {
            scrollOnFrame.enabled = true
            section.Window.window.update()
        } else {
            Qt.callLater(_centre)
        }
    }

    // Centres the section, at its open height, in the card's visible area.
    function _centre() {
        const area = scrollArea
        if (!area) return
        const fullHeight = header.height + (body.implicitHeight + 1)
        const top = section.mapToItem(area.contentItem, 0, 0).y
        const wanted = top + fullHeight / 2 - area.height / 2
        const room = Math.max(0, Math.max(area.contentHeight, top + fullHeight) - area.height)
        area.contentY = Math.max(0, Math.min(wanted, room))
    }

    Connections {
        id: scrollOnFrame
        enabled: false
        target: section.Window.window
        function onFrameSwapped() {
            scrollOnFrame.enabled = false
            section._centre()
        }
    }

    Rectangle {
        id: box

        anchors.left: parent.left
        anchors.right: parent.right
        implicitHeight: column.implicitHeight
        height: implicitHeight
        radius: 12
        color: Theme.panelFill
        border.width: Theme.hairlineWidth
        border.color: Theme.hairline
        clip: true

        ColumnLayout {
            id: column

            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            // Header: the whole line opens and closes the body.
            Item {
                id: header

                objectName: "keysHeader"
                Layout.fillWidth: true
                implicitHeight: 56

                readonly property color tint: Theme.toneColors[editor.statusTone]

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: section.expanded = !section.expanded
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spaceXl
                    anchors.rightMargin: Theme.spaceL
                    spacing: Theme.spaceMl
                    AppIcon {
                        glyph: editor.hasCredentials ? Icons.lockClosed : Icons.lockOpen
                        size: 20
                        color: header.tint
                    }
                    ColumnLayout {
                        spacing: Theme.spaceHairline
                        Layout.fillWidth: true
                        Label {
                            text: qsTrId("apiTitle")
                            color: Theme.ink
                            font.pixelSize: Theme.fontAmount
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        // Where the account's keys really go.
                        Label {
                            objectName: "keysHost"
                            visible: text !== ""
                            text: editor.talksTo
                            color: Theme.muted
                            font.family: "monospace"
                            font.pixelSize: Theme.fontSmall
                            elide: Text.ElideMiddle
                            Layout.fillWidth: true
                        }
                    }
                    Label {
                        objectName: "keysStatus"
                        text: qsTrId(editor.statusTextId)
                        color: header.tint
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                    }
                    AppIcon {
                        glyph: Icons.expandMore
                        size: 22
                        color: Theme.muted
                        rotation: section.expanded ? 180 : 0
                        Behavior on rotation { NumberAnimation { duration: 150 } }
                    }
                }
            }

            // The body: fades in and out; closed, it takes no height.
            Item {
                id: bodyHolder

                Layout.fillWidth: true
                implicitHeight: body.implicitHeight * opacity
                opacity: section.expanded ? 1 : 0
                visible: opacity > 0
                clip: true
                Behavior on opacity { NumberAnimation { duration: 160 } }

                ColumnLayout {
                    id: body

                    objectName: "keysBody"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: Theme.spaceXl
                    anchors.rightMargin: Theme.spaceXl
                    spacing: Theme.spaceL
                    enabled: section.expanded

                    HairlineDivider { Layout.fillWidth: true; Layout.leftMargin: -Theme.spaceXl; Layout.rightMargin: -Theme.spaceXl }

                    // The exchange site, above the keys: keys work only where they were made.
                    Label {
                        text: qsTrId("siteLabel")
                        color: Theme.ink
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                        Layout.fillWidth: true
                    }
                    AppComboBox {
                        id: siteSelector

                        objectName: "siteSelector"
                        Layout.fillWidth: true
                        enabled: !editor.busy
                        model: editor.siteTextIds.map(id => qsTrId(id))
                        currentIndex: section._otherPicked ? editor.otherSiteIndex : editor.siteIndex
                        onActivated: index => {
                            if (index === editor.otherSiteIndex) {
                                section._otherPicked = true
                                otherRest.text = editor.siteRest
                                otherStream.text = editor.siteStream
                            } else {
                                section._otherPicked = false
                                editor.chooseSite(index)
                            }
                        }
                    }
                    Label {
                        text: qsTrId("siteHint")
                        color: Theme.muted
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }

                    // Another address, typed by the user and checked before anything is stored.
                    ColumnLayout {
                        id: otherBox
                        visible: section._otherPicked || editor.siteIndex === editor.otherSiteIndex
                        onVisibleChanged: section._tellDraft()
                        spacing: Theme.spaceS
                        Layout.fillWidth: true

                        Label { text: qsTrId("siteRestLabel"); color: Theme.ink; font.pixelSize: Theme.fontBody; font.weight: Font.DemiBold }
                        AppTextField {
                            id: otherRest
                            objectName: "otherRestField"
                            invalid: editor.restProblem !== ""
                            Layout.fillWidth: true
                            placeholderText: "https://"
                            font.family: "monospace"
                            font.pixelSize: Theme.fontBody
                            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            enabled: !editor.busy
                            text: editor.siteRest
                            onTextChanged: section._tellDraft()
                        }
                        Label {
                            objectName: "siteError"
                            visible: editor.restProblem !== ""
                            text: editor.restProblem === "" ? "" : qsTrId(editor.restProblem)
                            color: Theme.negative
                            font.pixelSize: Theme.fontSmall
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        Label { text: qsTrId("siteStreamLabel"); color: Theme.ink; font.pixelSize: Theme.fontBody; font.weight: Font.DemiBold }
                        AppTextField {
                            id: otherStream
                            objectName: "otherStreamField"
                            invalid: editor.streamProblem !== ""
                            Layout.fillWidth: true
                            placeholderText: "wss://"
                            font.family: "monospace"
                            font.pixelSize: Theme.fontBody
                            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            enabled: !editor.busy
                            text: editor.siteStream
                            onTextChanged: section._tellDraft()
                        }
                        Label {
                            objectName: "siteStreamError"
                            visible: editor.streamProblem !== ""
                            text: editor.streamProblem === "" ? "" : qsTrId(editor.streamProblem)
                            color: Theme.negative
                            font.pixelSize: Theme.fontSmall
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        // Visible proof that the addresses are now the account's.
                        RowLayout {
                            objectName: "siteConfirmedNote"
                            visible: editor.siteConfirmed !== ""
                            spacing: Theme.spaceS
                            Layout.fillWidth: true
                            AppIcon { glyph: Icons.check; size: 16; color: Theme.positive }
                            Label {
                                objectName: "siteConfirmedText"
                                text: editor.siteConfirmed === "" ? "" : qsTrId("siteInUse").arg(editor.siteConfirmed)
                                color: Theme.positive
                                font.pixelSize: Theme.fontSmall
                                wrapMode: Text.Wrap
                                Layout.fillWidth: true
                            }
                        }
                        PillButton {
                            objectName: "siteApplyButton"
                            outlined: true
                            text: qsTrId("siteUse")
                            enabled: !editor.busy
                            // The fields stay: they show the address now in use, with its confirmation.
                            onClicked: editor.chooseOtherSite(otherRest.text, otherStream.text)
                        }
                    }

                    HairlineDivider { Layout.fillWidth: true; opacity: 0.6 }

                    Label { text: qsTrId("apiKey"); color: Theme.ink; font.pixelSize: Theme.fontBody; font.weight: Font.DemiBold }
                    AppTextField {
                        id: keyField
                        objectName: "apiKeyField"
                        Layout.fillWidth: true
                        font.family: "monospace"
                        font.pixelSize: Theme.fontBody
                        enabled: !editor.busy
                        placeholderText: editor.hasCredentials ? "••••••••••••" : ""
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                    }

                    Label { text: qsTrId("apiSecret"); color: Theme.ink; font.pixelSize: Theme.fontBody; font.weight: Font.DemiBold }
                    AppTextField {
                        id: secretField

                        property bool shown: false

                        objectName: "apiSecretField"
                        Layout.fillWidth: true
                        rightPadding: Theme.spaceL + eye.width
                        font.family: "monospace"
                        font.pixelSize: Theme.fontBody
                        enabled: !editor.busy
                        echoMode: shown ? TextInput.Normal : TextInput.Password
                        passwordCharacter: "•"
                        placeholderText: editor.hasCredentials ? "••••••••••••" : ""
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                                          | (shown ? 0 : Qt.ImhHiddenText)

                        IconButton {
                            id: eye
                            objectName: "secretEyeButton"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 36
                            height: 36
                            glyph: secretField.shown ? Icons.eyeOff : Icons.eye
                            toolTip: qsTrId("apiSecret")
                            focusPolicy: Qt.NoFocus
                            onClicked: secretField.shown = !secretField.shown
                        }
                    }

                    AppCheckBox {
                        id: demoCheck
                        objectName: "demoCheck"
                        // The text keeps the box at the start of the line; contentItem draws it.
                        text: qsTrId("apiDemo")
                        enabled: !editor.busy
                        Layout.fillWidth: true
                        contentItem: Label {
                            leftPadding: demoCheck.indicator.width + demoCheck.spacing
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.StyledText
                            wrapMode: Text.Wrap
                            color: Theme.ink
                            font.pixelSize: Theme.fontBody
                            text: qsTrId("apiDemo") + "&nbsp;&nbsp;<font color=\"" + Theme.muted + "\"><small>"
                                  + qsTrId("apiDemoHint") + "</small></font>"
                        }
                    }

                    Flow {
                        spacing: Theme.spaceM
                        Layout.fillWidth: true
                        PillButton {
                            objectName: "testConnectionButton"
                            filled: true
                            glyph: Icons.bolt
                            text: qsTrId("apiTest")
                            // The button keeps its size; the spinner takes the place of its text.
                            contentItem.opacity: editor.busy ? 0 : 1
                            enabled: !editor.busy && editor.testBlockedTextId === ""
                            onClicked: editor.testConnection(keyField.text, secretField.text, demoCheck.checked)
                            AppBusyIndicator {
                                objectName: "testSpinner"
                                anchors.centerIn: parent
                                text: qsTrId("apiTest")
                                color: Theme.onInk
                                running: editor.busy
                                visible: editor.busy
                            }
                        }
                        PillButton {
                            objectName: "removeKeysButton"
                            visible: editor.hasCredentials
                            outlined: true
                            glyph: Icons.remove
                            text: qsTrId("apiClear")
                            enabled: !editor.busy && !editor.restricted
                            onClicked: editor.removeKeys()
                        }
                    }

                    // Why Test connection is off: the typed other addresses cannot be used.
                    Label {
                        objectName: "testBlockedReason"
                        visible: editor.testBlockedTextId !== ""
                        text: editor.testBlockedTextId === "" ? "" : qsTrId(editor.testBlockedTextId)
                        color: Theme.negative
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }

                    // The account's last error, as the registry recorded it, in the card's error note.
                    ErrorNote {
                        objectName: "keysErrorNote"
                        messageObjectName: "keysErrorText"
                        visible: editor.lastError !== ""
                        message: editor.lastError
                        Layout.fillWidth: true
                    }

                    RowLayout {
                        spacing: Theme.spaceM
                        Layout.fillWidth: true
                        Layout.bottomMargin: Theme.spaceXl
                        AppIcon {
                            glyph: Icons.shield
                            size: 16
                            color: Theme.muted
                            Layout.alignment: Qt.AlignTop
                        }
                        Label {
                            objectName: "keysSecurityNote"
                            text: qsTrId("apiSecurityNote").arg(editor.secretStoreName)
                            color: Theme.muted
                            font.pixelSize: Theme.fontSmall
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
