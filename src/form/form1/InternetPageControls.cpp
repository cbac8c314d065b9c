/*
 * Declares the internet options page, TabSheet3. It holds the proxy host and port, the address of
 * the update service, the price of a row for one draw and for a Saturday-and-Wednesday draw, and a
 * column of link labels. Each edit follows the label that captions it, and every link label runs
 * the same OpenLink action, so the label's own caption is the only thing that tells the links
 * apart.
 */
#include "form/DeclarationBuilder.h"
#include "form/Form1Declaration.h"

namespace zw {

using namespace decl;

void DeclareInternetPage(std::vector<ControlDecl>& out) {
    const Sv page = "TabSheet3";
    out.push_back(Label("Label14", page, "Proxy-Server:"));
    out.push_back(
        Edit("ProxyHostEdit", page, "Name oder Adresse des Proxy-Servers (leer: direkt)"));
    out.push_back(Label("Label15", page, "Port:"));
    out.push_back(Edit("ProxyPortEdit", page, "Port des Proxy-Servers"));
    out.push_back(Label("Label16", page, "Aktualisierungsserver:"));
    // The hints tell the user that an empty value has a meaning here: no update for this field,
    // and a direct connection for the proxy host.
    out.push_back(Edit("UpdateServer", page,
                       "Adresse des Dienstes für neue Ziehungen (leer: keine Aktualisierung)"));
    out.push_back(Label("Label17", page, "Für eine Ziehung:"));
    out.push_back(Edit("Edit81", page, "Preis einer Reihe für eine Ziehung"));
    out.push_back(Label("Label18", page, "Für eine Sa und Mi. Ziehung:"));
    out.push_back(
        Edit("Edit82", page, "Preis einer Reihe für eine Samstags- und Mittwochsziehung"));
    out.push_back(Label("Label52", page, "https://www.brisko.de/ziehwerk").Runs(Action::OpenLink));
    out.push_back(
        Label("Label54", page, "https://www.national-lottery.co.uk").Runs(Action::OpenLink));
    out.push_back(Label("Label56", page, "https://www.brisko.de").Runs(Action::OpenLink));
    out.push_back(Label("Label1", page, "https://www.brisko.de/kugelfix").Runs(Action::OpenLink));
    out.push_back(Label("Label2", page, "https://www.brisko.de/lottofix").Runs(Action::OpenLink));
    out.push_back(Label("Label3", page, "https://www.brisko.de/totofix").Runs(Action::OpenLink));
    out.push_back(Label("Label4", page, "https://www.dovuvave.de").Runs(Action::OpenLink));
}

}  // namespace zw
