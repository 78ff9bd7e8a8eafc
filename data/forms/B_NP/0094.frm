% VIII-2 4.5: the effective thickness teff of the wall with its pad.


 teff = t + frp*A5/LR                                          (4.5.25)
 Effective thickness, teff ...... {
