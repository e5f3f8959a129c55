#pragma once

// A language file with the sections the process engine reads.
inline const char* const ProcessTexts = "[ID]\nQTX\n1000\n[]\n"
                                        "[General]\nActivate\nOn\nOff\nInterval\nUnity\nClose\n[]\n"
                                        "[SubProcess]\nStep\nTime\n[]\n"
                                        "[SubProcessNames]\nPrefilter\nFlush\nHigh pressure\nRinse out\n[]\n"
                                        "[Rinse]\nRinse\nRinsing\n[]\n";
