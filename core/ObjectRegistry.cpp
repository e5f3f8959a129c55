/*
 * The initialisers are constants, so the table is ready before constructors of static objects run.
 */
#include "ObjectRegistry.h"

ObjectRegistry Registry;
