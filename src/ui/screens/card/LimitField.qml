import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The text field of one limit: its label, the amount in USDT, a status line and a hint. Typing
// goes through the input rules; every change that alters the amount is reported through
// `edited` ("" clears the limit). A value handed over while the user types is taken only when it
// is the applied one (after Discard or Apply), so polls never overwrite the typing.
ColumnLayout {
    id: root

    property string label
    property string hint
    // The draft's amount as decimal text, "" for none.
    property string value
    // The draft's amount differs from the applied one.
    property bool changed: false
    // What stops a set limit from acting now ("Not enforced — …"); "" while the account is
    // protected.
    property string stop
    // A note on a value a person would hardly mean (a text id, "" for none); `doubtBlocks` when
    // it cannot be applied at all.
    property string doubt: ""
    property bool doubtBlocks: false
    // The value asked for waits for the reset after a restriction: the note naming what acts until
    // then, "" for none.
    property string pending: ""
    property alias fieldName: field.objectName
    readonly property alias input: field

    signal edited(string value)
    signal submitted()

    spacing: Theme.spaceS

    LimitFieldState {
        id: fieldState
        onEdited: value => root.edited(value)
    }

    onValueChanged: {
        const text = fieldState.valueArrived(root.value, field.activeFocus, root.changed, field.text)
        if (text !== undefined) field.setTextQuietly(text)
    }
    // A Discard while typing turns the flag off after the value arrived: look again.
    onChangedChanged: {
        if (!root.changed) {
            const text = fieldState.valueArrived(root.value, field.activeFocus, false, field.text)
            if (text !== undefined) field.setTextQuietly(text)
        }
    }

    Label {
        text: root.label
        color: root.enabled ? Theme.ink : Theme.muted
        font.pixelSize: Theme.fontBody
        font.weight: Font.DemiBold
        Layout.fillWidth: true
        elide: Text.ElideRight
    }

    TextField {
        id: field

        property string _previous: ""
        property int _previousCursor: 0
        property bool _quiet: false

        function setTextQuietly(t) {
            _quiet = true
            text = t
            _previous = t
            _previousCursor = t.length
            _quiet = false
        }

        Layout.fillWidth: true
        implicitHeight: 44
        leftPadding: Theme.spaceL
        rightPadding: Theme.spaceL + suffix.implicitWidth + Theme.spaceM
        placeholderText: "0"
        placeholderTextColor: Theme.muted
        // At rest the amount reads formatted, drawn over the field's own text.
        color: resting.visible ? "transparent" : Theme.ink
        selectionColor: Theme.alpha(Theme.ink, 0.25)
        selectedTextColor: Theme.ink
        font.pixelSize: Theme.fontAmount
        font.weight: Font.Bold
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        enabled: root.enabled

        Component.onCompleted: setTextQuietly(fieldState.initialText(root.value))

        onTextChanged: {
            if (_quiet) return
            if (text !== _previous) {
                const out = fieldState.filter(_previous, _previousCursor, text, cursorPosition)
                if (out.text !== text) {
                    _quiet = true
                    text = out.text
                    cursorPosition = out.cursor
                    _quiet = false
                }
            }
            _previous = text
            _previousCursor = cursorPosition
            fieldState.textChanged(text)
        }
        onCursorPositionChanged: if (!_quiet && text === _previous) _previousCursor = cursorPosition
        // Handled here, before the field passes Enter on to the section as well.
        Keys.onReturnPressed: event => { root.submitted(); event.accepted = true }
        Keys.onEnterPressed: event => { root.submitted(); event.accepted = true }

        Label {
            id: resting
            objectName: field.objectName + "Resting"
            visible: !field.activeFocus && text !== ""
            x: field.leftPadding
            width: field.width - field.leftPadding - field.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            text: fieldState.restingText(field.text)
            color: Theme.ink
            font: field.font
            elide: Text.ElideRight
        }
        Label {
            id: suffix
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceL
            anchors.verticalCenter: parent.verticalCenter
            text: "USDT"
            color: Theme.muted
            font.pixelSize: Theme.fontBody
        }

        background: Rectangle {
            radius: Theme.fieldRadius
            color: Theme.fieldFill
            border.width: root.changed ? (field.activeFocus ? 1.8 : 1.4)
                                       : (field.activeFocus ? Theme.focusOutlineWidth : Theme.hairlineWidth)
            border.color: root.doubtBlocks ? Theme.negative
                          : root.changed ? Theme.warning
                          : (field.activeFocus ? Theme.alpha(Theme.ink, Theme.focusOutlineOpacity) : Theme.controlEdge)
        }
    }

    RowLayout {
        id: statusLine

        // Not applied, off, active, or what stops it (LimitFieldState.line).
        readonly property var look: fieldState.line(field.text, root.changed, root.enabled, root.stop)
        readonly property color tint: Theme.toneColors[look.tone]

        objectName: field.objectName + "Status"
        spacing: Theme.spaceS
        Layout.fillWidth: true

        AppIcon {
            Layout.alignment: Qt.AlignTop
            glyph: statusLine.look.glyph
            size: 15
            color: statusLine.tint
        }
        Label {
            objectName: field.objectName + "StatusText"
            text: statusLine.look.textId !== "" ? qsTrId(statusLine.look.textId) : statusLine.look.text
            color: statusLine.tint
            font.pixelSize: Theme.fontSmall
            Layout.fillWidth: true
            // What stops a limit can take two lines in a narrow column.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    RowLayout {
        objectName: field.objectName + "Doubt"
        visible: root.doubt !== ""
        spacing: Theme.spaceS
        Layout.fillWidth: true
        AppIcon {
            Layout.alignment: Qt.AlignTop
            glyph: Icons.warning
            size: 15
            color: root.doubtBlocks ? Theme.negative : Theme.warning
        }
        Label {
            objectName: field.objectName + "DoubtText"
            text: root.doubt !== "" ? qsTrId(root.doubt) : ""
            color: root.doubtBlocks ? Theme.negative : Theme.warning
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    RowLayout {
        objectName: field.objectName + "Pending"
        visible: root.pending !== ""
        spacing: Theme.spaceS
        Layout.fillWidth: true
        AppIcon {
            Layout.alignment: Qt.AlignTop
            glyph: Icons.history
            size: 15
            color: Theme.warning
        }
        Label {
            objectName: field.objectName + "PendingText"
            text: root.pending
            color: Theme.ink
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    Label {
        text: root.hint
        color: Theme.muted
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
