import QtQuick
import Veltrane.Ui

// "DEMO" in amber for a demo account, "REAL" otherwise; the same words in every language.
MiniBadge {
    property bool demo: true

    text: demo ? "DEMO" : "REAL"
    tone: demo ? Theme.warning : Theme.live
}
