#pragma once

class CContextHelp;
class IMessageBoxes;

// What every dialog of the program draws on, made once by the application
// (and by tests, with fakes where they watch) and handed down through each
// dialog's constructor.
struct DialogServices
{
    CContextHelp& help;
    IMessageBoxes& boxes;
};
