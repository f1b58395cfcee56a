#include "ScriptRunner.h"
