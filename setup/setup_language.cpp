#include "setup/setup_language.h"

#include <cstring>

#include "editor/config/settings.h"
#include "platform/ini_profile.h"
#include "setup/setup_texts.h"

namespace orvex::setup {
namespace {

// English, French, German, Italian, Spanish. This file is compiled to
// Windows-1252, the character set of every text the platform shows.
struct Translation {
  const char* english;
  const char* french;
  const char* german;
  const char* italian;
  const char* spanish;
};

constexpr char kTitleWords[] = "Messaging Software Configuration Utility";

constexpr Translation kTranslations[] = {
    {kTitleWords, "Utilitaire de configuration de Messaging Software",
     "Konfigurationsprogramm der Messaging Software",
     "Programma di configurazione di Messaging Software",
     "Utilidad de configuración de Messaging Software"},
    {"Com Port", "Port COM", "COM-Port", "Porta COM", "Puerto COM"},
    {"Device", "Périphérique", "Gerät", "Dispositivo", "Dispositivo"},
    {"Display", "Afficheur", "Anzeige", "Display", "Pantalla"},
    {"&Next", "&Suivant", "&Weiter", "&Avanti", "&Siguiente"},
    {"&Cancel", "&Annuler", "&Abbrechen", "A&nnulla", "&Cancelar"},
    {"&Detect", "&Détecter", "&Erkennen", "&Rileva", "&Detectar"},
    {"&Back", "&Précédent", "&Zurück", "&Indietro", "A&trás"},
    {"&OK", "&OK", "&OK", "&OK", "&Aceptar"},
    {kExitQuestion, "Voulez-vous vraiment quitter le programme ?",
     "Wollen Sie das Programm wirklich beenden?", "Vuole davvero uscire dal programma?",
     "¿Desea realmente salir del programa?"},
    {kPortUnavailable, " erreur : port de communication indisponible ou déjà utilisé",
     " Fehler: Kommunikationsport nicht verfügbar oder schon belegt",
     " errore: porta di comunicazione non disponibile o già in uso",
     " error: puerto de comunicación no disponible o ya en uso"},
    {kNoSignFound, "Aucun afficheur trouvé sur le port de communication indiqué",
     "Keine Anzeige am angegebenen Kommunikationsport gefunden",
     "Nessun display trovato sulla porta di comunicazione indicata",
     "No se ha encontrado ninguna pantalla en el puerto de comunicación indicado"},
    {kBadAnswer, "Mauvaise réponse de l'afficheur", "Falsche Antwort der Anzeige",
     "Risposta errata del display", "Respuesta incorrecta de la pantalla"},
    {kCorrectlyConnected, "Afficheur correctement connecté", "Anzeige richtig angeschlossen",
     "Display collegato correttamente", "Pantalla conectada correctamente"},
    {kWrongDisplayFormat, "Afficheur connecté incorrect\n La signature est %s",
     "Falsche Anzeige angeschlossen\n Die Signatur ist %s",
     "Display collegato errato\n La firma è %s", "Pantalla conectada incorrecta\n La firma es %s"},
    {kNoDisplayList, "Impossible d'ouvrir la liste des afficheurs",
     "Die Anzeigenliste kann nicht geöffnet werden", "Impossibile aprire l'elenco dei display",
     "No se puede abrir la lista de pantallas"},
    {kProposalFormat, "L'afficheur connecté est %s\nAcceptez-vous la configuration ?",
     "Die angeschlossene Anzeige ist %s\nÜbernehmen Sie die Konfiguration?",
     "Il display collegato è %s\nAccetta la configurazione?",
     "La pantalla conectada es %s\n¿Acepta la configuración?"},
    {kNoConfigurationFile, "Fichier de configuration introuvable",
     "Konfigurationsdatei nicht gefunden", "File di configurazione non trovato",
     "No se encuentra el archivo de configuración"},
    {kNotSavedFormat, "%s = %s n'a pas pu être enregistré dans %s : %s.",
     "%s = %s konnte nicht in %s gespeichert werden: %s.", "Impossibile salvare %s = %s in %s: %s.",
     "No se ha podido guardar %s = %s en %s: %s."},
    {kFileNotWritten, "le fichier n'a pas pu être écrit",
     "die Datei konnte nicht geschrieben werden", "non è stato possibile scrivere il file",
     "no se ha podido escribir el archivo"},
    // The values shown for what Editor.ini does not name; Editor.ini itself
    // keeps the English ones.
    {kNotDefined, "Non défini", "Nicht festgelegt", "Non definito", "No definido"},
    {kNoComEntry, "Aucun COM", "Kein COM", "Nessuna COM", "Ningún COM"},
    {kNoComText, "Aucun Com", "Kein Com", "Nessuna Com", "Ningún Com"},
    {kNoAccessForGroupFormat,
     "Vous n'avez pas le droit d'ouvrir %s : seuls les membres du groupe %s le peuvent.\n"
     "Ajoutez-vous au groupe avec\n"
     "    sudo usermod -aG %s $USER\n"
     "La modification prendra effet à votre prochaine connexion.",
     "Sie dürfen %s nicht öffnen: Das dürfen nur Mitglieder der Gruppe %s.\n"
     "Fügen Sie sich der Gruppe hinzu mit\n"
     "    sudo usermod -aG %s $USER\n"
     "Die Änderung wird bei Ihrer nächsten Anmeldung wirksam.",
     "Non ha il permesso di aprire %s: possono farlo solo i membri del gruppo %s.\n"
     "Si aggiunga al gruppo con\n"
     "    sudo usermod -aG %s $USER\n"
     "La modifica avrà effetto al prossimo accesso.",
     "No tiene permiso para abrir %s: solo pueden hacerlo los miembros del grupo %s.\n"
     "Añádase al grupo con\n"
     "    sudo usermod -aG %s $USER\n"
     "El cambio surtirá efecto en su próximo inicio de sesión."},
    {kNoAccessFormat, "Vous n'avez pas le droit d'ouvrir %s : demandez l'accès à l'administrateur.",
     "Sie dürfen %s nicht öffnen: Bitten Sie den Administrator um Zugriff.",
     "Non ha il permesso di aprire %s: chieda l'accesso all'amministratore.",
     "No tiene permiso para abrir %s: pida acceso al administrador."},
    {kDeviceBusyFormat, "%s est utilisé par un autre programme. Fermez ce programme et réessayez.",
     "%s wird von einem anderen Programm verwendet. Schließen Sie dieses Programm und versuchen "
     "Sie es erneut.",
     "%s è in uso da parte di un altro programma. Chiuda quel programma e riprovi.",
     "%s está siendo utilizado por otro programa. Cierre ese programa y vuelva a intentarlo."},
    {kNoSuchDeviceFormat,
     "%s n'existe pas. L'adaptateur est-il branché ? Choisissez le périphérique du port sur la "
     "première page.",
     "%s existiert nicht. Ist der Adapter eingesteckt? Wählen Sie das Gerät des Ports auf der "
     "ersten Seite.",
     "%s non esiste. L'adattatore è collegato? Scelga il dispositivo della porta nella prima "
     "pagina.",
     "%s no existe. ¿Está conectado el adaptador? Elija el dispositivo del puerto en la primera "
     "página."},
};

const char* lookUp(const char* english, char language) {
  for (const Translation& t : kTranslations) {
    if (std::strcmp(t.english, english) != 0) continue;
    switch (language) {
      case 'F':
        return t.french;
      case 'G':
        return t.german;
      case 'I':
        return t.italian;
      case 'S':
        return t.spanish;
      default:
        return english;
    }
  }
  return english;
}

}  // namespace

char setupLanguage() {
  char country[8] = "";
  platform::readProfileString(kEditorSection, "Country", "UnitedStates", country, sizeof country,
                              kSettingsPath);
  return std::strchr("FGIS", country[0]) && country[0] != '\0' ? country[0] : 'U';
}

std::string localised(const char* english, char language) {
  // A title: blanks, the words, then the version.
  const char* words = std::strstr(english, kTitleWords);
  if (words == nullptr) return lookUp(english, language);
  return std::string(english, words) + lookUp(kTitleWords, language) +
         (words + std::strlen(kTitleWords));
}

LocalisedPage::LocalisedPage(const platform::DialogTemplate& page, char language)
    : title_(localised(page.title, language)), page_(page) {
  texts_.reserve(page.controls.size());
  for (const platform::ControlTemplate& c : page.controls)
    texts_.push_back(localised(c.text, language));
  controls_.assign(page.controls.begin(), page.controls.end());
  for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i].text = texts_[i].c_str();
  page_.title = title_.c_str();
  page_.controls = controls_;
}

}  // namespace orvex::setup
