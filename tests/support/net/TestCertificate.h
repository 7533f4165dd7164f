#pragma once
// A certificate made at test time for the loopback servers that speak TLS: self-signed, for the
// address 127.0.0.1 (and the name localhost), valid from an hour ago for a day, with its private
// key. A client that takes the certificate as its only root trusts the server; one on the
// system's roots does not.

#include <string>

namespace gametest {

struct TestCertificate {
  std::string certificate_pem;
  std::string private_key_pem;
};

// Empty texts when the crypto library fails.
TestCertificate MakeTestCertificate();

}  // namespace gametest
