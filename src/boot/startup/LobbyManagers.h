#pragma once
// The feature managers the post-login load starts, for the features that have not landed yet:
// each is a data singleton whose initialization succeeds and does nothing else. A feature that
// lands removes its line here and the load includes its own manager instead: a name defined
// both here and in its folder would be two classes under one name in one program, sharing one
// SingletonData<T> instance (scripts/check_definitions.py fails the test command on it).

#include "core/Singleton.h"

#define ZK_LOBBY_MANAGER(Name)                               \
  class Name : public Singleton::Data::SingletonData<Name> { \
   protected:                                                \
    bool InitInstance() override { return true; }            \
    void ReleaseInstance() override {}                       \
  };

// Signs nothing yet: no call reaches it.
ZK_LOBBY_MANAGER(AuthManager)

#undef ZK_LOBBY_MANAGER
