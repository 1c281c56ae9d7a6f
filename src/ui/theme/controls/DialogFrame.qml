import QtQuick
import Veltrane.Ui

// The background of every dialog: the raised surface at the dialog radius with the deeper shadow.
RaisedSurface {
    radius: Theme.dialogRadius
    depth: 16
}
