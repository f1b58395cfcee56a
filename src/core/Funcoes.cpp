#include "Funcoes.h"
