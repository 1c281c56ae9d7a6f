import QtQuick
import Veltrane.Ui

// "DEMO" in amber for a demo account, "REAL" otherwise; the catalogues keep the same words in
// every language.
MiniBadge {
    property bool demo: true

    text: demo ? qsTrId("badgeDemo") : qsTrId("badgeReal")
    tone: demo ? Theme.warning : Theme.live
}
