#include "KaldaIni.h"
