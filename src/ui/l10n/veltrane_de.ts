<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Kontoaktionen</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Kartenname</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Die gespeicherten API-Schlüssel und Limits werden mit der Karte entfernt, und der Schutz für dieses Konto endet. Offene Positionen an der Börse bleiben unberührt.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>„%1“ entfernen?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Karte umbenennen</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n Konto</numerusform>
            <numerusform>%n Konten</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Noch keine Konten</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Füge eine Börse hinzu, um den Schutz einzuschalten</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Zurück zu den Konten</translation>
    </message>
    <message id="badgeDemo">
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message id="badgeReal">
        <source>REAL</source>
        <translation>REAL</translation>
    </message>
    <message id="equity">
        <source>Equity</source>
        <translation>Eigenkapital</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Keine Konten</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>Auf Kurs</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Geheimer API-Schlüssel</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Demokonto</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Eingerichtet ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Fehlgeschlagen ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (Keychain / Credential Manager) and never touch settings files or logs.</source>
        <translation>Die Schlüssel liegen im Tresor des Systems (Keychain / Credential Manager) und gelangen nie in Einstellungsdateien oder Protokolle.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Börsen-Website</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Schlüssel funktionieren nur auf der Website, auf der sie erstellt wurden. Demokonten nutzen immer den Demodienst.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Weltweit</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Weltweit, Ausweichadresse</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Kasachstan</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>Vereinigte Arabische Emirate</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Indonesien</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Andere Adresse</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>REST-Adresse</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Stream-Adresse (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Diese Adressen verwenden</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Vollständige Adresse eingeben, zum Beispiel https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Bitte https:// verwenden — unverschlüsseltes http:// ist nur für diesen Computer erlaubt (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Vollständige Adresse eingeben, zum Beispiel wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Bitte wss:// verwenden — unverschlüsseltes ws:// ist nur für diesen Computer erlaubt (localhost, 127.0.0.1).</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Max. Positionswert</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Obergrenze für den gesamten Positionswert je Symbol</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Max. Einstiegswert</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Obergrenze für den Wert eines einzelnen Einstiegs (Order)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limit aktiv</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Leer — Limit ist aus</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>von %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>vom Limit</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 des Limits von %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Position am nächsten am Limit</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Gilt nur für USDT-Perpetuals. Spot, inverse Kontrakte und Optionen sind für die App unsichtbar und werden nicht begrenzt.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the "Value" column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>Das Limit begrenzt den gesamten Positionswert einschließlich Hebel — dieselbe Zahl wie in der Spalte „Wert“ an der Börse. Ein Limit von %1 bei 20x entspricht %2 deines eigenen Geldes.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Änderungen sind nicht angewendet</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press "Apply".</source>
        <translation>Der Schutz arbeitet noch mit den bisherigen Werten. Drücke „Anwenden“.</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Nicht angewendet</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Das neue Limit wird offene Positionen kürzen</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>Es wird %n Position zum Marktpreis um etwa %1 USDT gekürzt.</numerusform>
            <numerusform>Es werden %n Positionen zum Marktpreis um etwa %1 USDT gekürzt.</numerusform>
        </translation>
    </message>
    <message id="cutOrders">
        <source>Active orders will also be shrunk or cancelled.</source>
        <translation>Aktive Orders werden ebenfalls verkleinert oder storniert.</translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Ein Teil des Volumens wird zum Marktpreis geschlossen — der Verlust wird realisiert. Die Zahlen sind Näherungswerte: Die Engine berechnet die genaue Größe mit Rundung auf die Lotgröße.</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Der Schutz braucht API-Schlüssel, um zu arbeiten</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Limits werden nicht geprüft und Positionen nicht reduziert.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>API-Schlüssel eingeben</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>Schutz arbeitet</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Nicht mit der Börse verbunden</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Keine API-Schlüssel</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Keine Limits festgelegt</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Schutz per Schalter ausgeschaltet</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Schutz ist an</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Schutz ist teilweise aktiv · %1 von %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Schutz arbeitet nicht — Fehler</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Offene Positionen</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Aktive Orders</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Was der Schutz getan hat</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>GuV</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>ausgeführt</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>Markt</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Über dem Einstiegslimit</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Über dem Einstiegslimit von %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>Nur reduzieren</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>der Schutz rührt diese Orders nie an, sie verringern nur das Risiko</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Keine offenen Positionen</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Positionen erscheinen hier, sobald du in den Markt einsteigst</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Keine aktiven Orders</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Hier erscheinen Orders, die noch nicht ausgeführt wurden</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Noch keine Ereignisse</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Jede Aktion erscheint hier: Position reduziert, Order verkleinert oder storniert</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Die API-Schlüssel gehören jetzt zu einem anderen Konto — der bisherige Verlauf wurde gelöscht</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Daten sind veraltet — keine Aktualisierung seit %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Letzte Aktualisierung: %1</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 s</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>über einer Stunde</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Wie im System</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>maschinell</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Maschinell übersetzt, nicht von Muttersprachlern geprüft. Englisch und Russisch sind von Hand geschrieben.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Der Schutz läuft, bevor du das Terminal öffnest</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Auf diesem System nicht verfügbar — fehlende Berechtigungen. Füge die App manuell zum Autostart hinzu.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Schließen blendet das Fenster nur aus — der Schutz läuft weiter</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n Tag ohne Verstoß</numerusform>
            <numerusform>%n Tage ohne Verstoß</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Die Serie ist heute gerissen</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Serie pausiert</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Der Schutz läuft gerade nicht, daher werden keine Tage gezählt. Was du erreicht hast, bleibt erhalten und geht weiter, sobald der Schutz wieder läuft.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Beste Serie — %n Tag</numerusform>
            <numerusform>Beste Serie — %n Tage</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Erster Tag unter Schutz. Das Limit ist gesetzt, die Obergrenze greift.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Drei Tage in Folge ohne Verstoß. Das ist kein Zufall mehr.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Eine ganze Woche ohne einen einzigen Verstoß. Die Gewohnheit hat begonnen.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Zwei Wochen. Die Einstiegsgröße ist keine Frage der Laune mehr.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Drei Wochen am Stück. Ungefähr so lange dauert es, bis eine Gewohnheit keine Mühe mehr kostet.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Ein Monat ohne Verstoß. Sieh dir dein Limit an — vielleicht ist es Zeit, es in Ruhe zu lassen, statt es anzuheben.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Zwei Monate. Der Begrenzer greift kaum noch ein — die Arbeit leistest du, nicht er.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Hundert Tage. Das ist länger, als die meisten Handelssysteme durchhalten.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Ein halbes Jahr ohne Verstoß. Der Markt hat mehrmals seine Laune gewechselt, du nicht.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Ein Jahr ohne Verstoß. Über solche Serien erzählt niemand Geschichten, denn es gibt nichts zu erzählen.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Gestern gab es einen Verstoß, heute ist alles sauber. Die Zählung beginnt von vorn.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Ein Tag ohne Verstoß. Das ist die ganze Arbeit — mach morgen dasselbe.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Die Serie ist zurückgesetzt, die Gewohnheit nicht. Gewohnheiten zählt man in Rückkehren, nicht in Tagen.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Du bist mit einem gesetzten Limit an den Schreibtisch zurückgekehrt. Das ist der Unterschied zwischen einem Ausrutscher und einem Totalschaden.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Der erste Tag nach einem Verstoß ist der teure. Ab jetzt wird es günstiger.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Gestern ist schon gezählt. Heute zählt für sich.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Das Limit hält. Nichts zu tun — genau das ist das Ergebnis.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Kein einziger Eingriff. Du bist mit der Größe eingestiegen, die du vorher gewählt hattest.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Ein ruhiger Tag ist mehr wert als ein glücklicher. Glück lässt sich nicht absichtlich wiederholen.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Die Serie wächst genau so lange, wie du nichts Überflüssiges tust.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Der Begrenzer wurde heute nicht gebraucht. So sollte es meistens sein.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Die Einstiegsgröße ist unter Kontrolle. Sie ist das Einzige, was es je ist.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Du handelst nach deinen eigenen Regeln, nicht nach der Laune des Marktes.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Wieder ein Tag, an dem die Obergrenze nicht auf die Probe gestellt werden musste.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Disziplin sieht langweilig aus. Langweilig ist gut.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Nichts ist passiert. Die beste Nachricht, die ein Handelstag bringen kann.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Schließ das Terminal für fünfzehn Minuten. Keine Nachbetrachtung, keine Analyse — geh einfach weg vom Bildschirm.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Geh ohne Handy spazieren. Zwanzig Minuten zu Fuß bringen dein Rechenvermögen zurück.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Heb das Limit heute nicht an. Direkt nach einem Verstoß ist es nicht die Vernunft, die eine höhere Obergrenze will.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Schreib auf, was in der Minute vor deinem Einstieg passiert ist. Nicht auf dem Chart — in dir.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Trink Wasser und iss etwas. Hunger und Flüssigkeitsmangel schrumpfen deinen Horizont auf eine einzige Kerze.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Sieh dir die Einstiegsgröße an, die du vor einer Woche festgelegt hast. Diese Zahl hat ein ruhiger Mensch gewählt.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Ein Verstoß ist eine Information, kein Urteil. Der Begrenzer existiert, damit ein Ausrutscher dich weniger kostet.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Versuch heute nicht, es zurückzuholen. Revenge-Trading ist derselbe Einstieg, nur größer.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Zähl die Stunden, die du geschlafen hast. Unter sechs — und der Handelstag ist vorbei.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Sag laut, wie viel du heute zu verlieren bereit bist. Laut — im Stillen verschiebt sich die Zahl.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Bring dein Handy für eine Stunde in einen anderen Raum. Nicht ausschalten — wegbringen.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Wenn das der dritte Verstoß diese Woche ist, liegt das Problem nicht am Markt. Senk das Limit auf eine Größe, die du nicht vermissen wirst.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>Version %1 ist verfügbar</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Was ist neu</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Die App wird während der Aktualisierung geschlossen</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Während du die neue Version installierst, läuft die App nicht: Limits werden nicht geprüft und Positionen nicht reduziert. Wähle einen Moment, in dem das vertretbar ist.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Du hast gerade %n offene Position.</numerusform>
            <numerusform>Du hast gerade %n offene Positionen.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Diese Version schützt dich möglicherweise nicht</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>Version %1 hat einen bekannten Fehler: Limits greifen unter Umständen nicht, obwohl die App gesund aussieht. Aktualisiere, bevor du neue Positionen eröffnest.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Änderungen können nicht gespeichert werden: %1. Sie gehen verloren, wenn das Programm beendet wird.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>die Einstellungsdatei konnte beim Start nicht gelesen werden</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>der Datenordner kann nicht angelegt werden</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>der Datenordner ist schreibgeschützt</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>die Einstellungsdatei kann nicht geschrieben werden</translation>
    </message>
</context>
</TS>
