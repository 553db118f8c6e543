// This file is compiled with the execution character set Windows-1252 (see
// CMakeLists.txt): the literals below are written in UTF-8 and reach the
// program as single-byte Windows-1252 texts, as every box and tooltip needs.
#include "editor/config/texts.h"

namespace orvex {
namespace {

// Fatal error texts (English only).
const char* const kFatalTexts[kFatalTextCount] = {
    "Fatal Error",
    "Corrupted file\nPlease re-install software",
    "Corrupted file\nPlease re-install software",
    "Configuration utility has not been run\nPlease run it from the start menu of Orvex Messaging "
    "Software",
    "Too many messages ",
    "Data error: ",
    "Bad display name",
};

// Information texts: one row per index, one column per language.
const char* const kInfoTexts[kInfoTextCount][kLanguageCount] = {
    {"Info", "Info", "Info", "Info", "Info"},  // 0 caption of every information box
    {"Send all other messages ?", "Voulez vous transférer aussi les autres messages ?",
     "Auch alle anderen Mitteilungen senden ? ", "Volete trasferire anche gli altri messaggi?",
     "Enviar todos los mensajes"},  // 1 question after a single-message preview was sent (yes/no)
    {"Press F1 for Help", "F1: aide", "F1 für Hilfe", "F1: aiuto",
     "Pulsar F1 para ayuda"},                            // 2 status line hint
    {"Info 3", "Info 3", "Info 3", "Info 3", "Info 3"},  // 3 (placeholder)
    {"All active messages have been sent to your sign.\n",
     "Tous les messages actifs ont été envoyés à l'afficheur.\n",
     "Alle aktive Mitteilungen sind an das Display gesendet worden.\n",
     "Tutti i messaggi attivi sono stati inviati al Display.\n",
     "Todos los mensajes activos estan siendo enviados\n"},  // 4 notice after sending all messages
    {"(A message is active only if its On/Off light is green).", "(indicateur au vert)",
     "(Eine Mitteilung ist aktiv, wenn die Kontrollampe grün leuchtet). ",
     "(Un messaggio è attivo se l'indicatore ON/OFF è verde)",
     "Un mensaje esta activo solamente si la luz on/off esta verde"},  // 5 second line of that
                                                                       // notice
    {"Info 6", "Info 6", "Info 6", "Info 6", "Info 6"},                // 6 (placeholder)
    {"Info 7", "Info 7", "Info 7", "Info 7", "Info 7"},                // 7 (placeholder)
    {"Info 8", "Info 8", "Info 8", "Info 8", "Info 8"},                // 8 (placeholder)
    {"Communication to display failure\nCheck your connection", "Pas de communication",
     "Keine Kommunikation mit Display", "Nessuna comunicazione",
     "No hay comunicacion con el display"},  // 9 no usable COM port configured
    {"Set message On/off", "Valide/Invalide le message", "Mitteilung ein/ausschalten",
     "Abilita/Disabilita il messaggio", "Grupe de mensajes"},  // 10 tooltip: On/off button
    {"First message", "Premier message", "Erste Mitteilung", "Primo messaggio",
     "Primer mensaje"},  // 11 tooltip: first-message button
    {"Previous message", "Message précédent", "Vorherige Mitteilung", "Messaggio precedente",
     "Mensaje previo"},  // 12 tooltip: previous-message button
    {"Next message", "Message suivant", "Nächste Mitteilung", "Messaggio seguente",
     "Proximo mensaje"},  // 13 tooltip: next-message button
    {"Last message", "Dernier message", "Letzte Mitteilung", "Ultimo messaggio",
     "Ultimo mensaje"},  // 14 tooltip: last-message button
    {"New message", "Nouveau message", "Neue Mitteilung", "Nuovo messaggio",
     "Mensaje nuevo"},  // 15 tooltip: new-message button
    {"Preview this message", "Apercu de ce message", "Mitteilugs-Vorschau",
     "Anteprima del messaggio", "Vista previa del mensaje"},  // 16 tooltip: preview button
    {"Send all messages", "Envoie ce message", "Alle Mitteilungen senden", "Invia tutti i messaggi",
     "Enviar todo el mensaje"},                                   // 17 tooltip: send-all button
    {"Cut", "Couper", "Schneiden", "Taglia", "Cortar"},           // 18 tooltip: cut button
    {"Copy", "Copier", "Kopieren", "Copia", "Copiar"},            // 19 tooltip: copy button
    {"Paste", "Coller", "Einfügen", "Incolla", "Pegar"},          // 20 tooltip: paste button
    {"Header", "Entête", "Kopfzeile", "Intestazione", "Titulo"},  // 21 tooltip: header button
    {"Animation/time/date", "Animation/heure/date", "Animation/Zeit/Datum", "Animatione/ora/data",
     "Animacion/Hora/Fecha"},  // 22 tooltip: animation/time/date button
    {"Align left", "Aligné à gauche", "Linksbündig", "Allinea a sinistra",
     "Alinear izquierda"},  // 23 tooltip: align-left button
    {"Align center", "Centré", "Zentriert", "Centra",
     "Alinear centro"},  // 24 tooltip: align-centre button
    {"Align right", "Aligné à droite", "Rechtsbündig", "Allinea a destra",
     "Alinear derecha"},  // 25 tooltip: align-right button
    {"Text style (fonts)", "Polices de caractères", "Schriftart", "Font caratteri",
     "Tipo de letre"},  // 26 tooltip: font button
    {"Text color", "Couleur du texte", "Textfarbe", "Colore del testo",
     "Color"},  // 27 tooltip: colour button
    {"Text flashing", "Texte clignotant", "Text binkend", "Testo lampeggiante",
     "Intermitente"},                                          // 28 tooltip: flash button
    {"Zoom control", "Zoom", "Zoom", "Zoom", "Acercamiento"},  // 29 tooltip: zoom list
    {"Pause duration", "Temporisation", "Anzeigedauer", "Temporizzazione",
     "Tiempo de la pausa"},  // 30 tooltip: pause list
    {"Special effects (modes)", "Effets spéciaux (modes)", "Spezialeffekte",
     "Effetti speciali (modi)", "Efectos especiales"},  // 31 tooltip: mode list
    {"Text size", "Taille du texte", "Schriftgröße", "Taglia dei caratteri",
     "Tamano del texto"},  // 32 tooltip: size list
};

const char* const kCommErrorTexts[kCommErrorTextCount][kLanguageCount] = {
    {"Error", "Erreur", "Fehler", "Errore", "Error"},
    {"Display not connected", "Afficheur non connecté", "Display nicht angeschlossen",
     "Display non collegato", "Display desconectado"},
    {"Incorrect display type selected", "Type d'afficheur incorrect", "Unzulässiger Display-Typ",
     "Modello di Display errato", "Error in display seleccionado"},
    {"Too many messages", "Trop de messages", "Zu viele Mitteilungen", "Troppi messaggi",
     "Mensaje muy largo"},
    {"Check communication port", "Erreur de communication sur le port", "Kommunikationsfehler Port",
     "Errore di comunicazione sulla porta", "Erro in puerto de comunicacion"},
    {"Too many characters in message ", "Trop de caractères dans le message ",
     "Zu viele Zeichen in Mitteilung", "Troppi caratteri nel messaggio ",
     "Muchos caracteres en el mensaje"},
    {"Too much data to send to display", "Trop de caractères à transferer",
     "Zu viele Daten zu versenden", "Troppi dati da inviare", "Mucha informacion"},
    {"Too many configurations", "Trop de données de configuration", "Zu viele Konfigurationsdaten",
     "Troppi dati di configurazione ", "Configuracion muy larga"},
    {"Error 8", "Erreur 8", "Fehler 8", "Error 8", "Error 8"},
    {"Error 9", "Erreur 9", "Fehler 9", "Error 9", "Error 9"},
};

// The send progress window (the formats take the numbers in this order).
const char* const kProgressTexts[kProgressTextCount][kLanguageCount] = {
    {"Sending to the sign", "Envoi vers l'afficheur", "Senden an das Display", "Invio al Display",
     "Enviando al display"},
    {"%d of %d bytes sent", "%d octets envoyés sur %d", "%d von %d Bytes gesendet",
     "%d di %d byte inviati", "%d de %d bytes enviados"},
    {"About %d s left", "Encore %d s environ", "Noch etwa %d s", "Ancora circa %d s",
     "Quedan unos %d s"},
};

int entryOrZero(int index, int count) { return index >= 0 && index < count ? index : 0; }

}  // namespace

int languageColumn(char language) {
  switch (language) {
    case 'F':
      return 1;
    case 'G':
      return 2;
    case 'I':
      return 3;
    case 'S':
      return 4;
    default:
      return 0;
  }
}

const char* fatalText(int index) { return kFatalTexts[entryOrZero(index, kFatalTextCount)]; }

const char* infoText(char language, int index) {
  return kInfoTexts[entryOrZero(index, kInfoTextCount)][languageColumn(language)];
}

const char* commErrorText(char language, int index) {
  return kCommErrorTexts[entryOrZero(index, kCommErrorTextCount)][languageColumn(language)];
}

const char* progressText(char language, int index) {
  return kProgressTexts[entryOrZero(index, kProgressTextCount)][languageColumn(language)];
}

}  // namespace orvex
