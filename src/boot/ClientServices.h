#pragma once
// The services that the lower layers reach through hooks, installed once when the client starts:
// the account's, each content's and each layer's installers in layer order, then start-up's own
// installers for the contents (boot/ClientInstallers.h).

namespace ClientServices {

void Install();

}  // namespace ClientServices
