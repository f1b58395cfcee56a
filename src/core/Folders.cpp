#include "Folders.h"
