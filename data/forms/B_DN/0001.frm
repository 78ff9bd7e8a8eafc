% Fixed tubesheet in the notation of the European rules (EN 13445-3
% clause 13, tubesheets of fixed-tubesheet exchangers).
% Tubed-area radius, tube length, forces and the radii of the
% tubesheet and shell.


 TUBED AREA AND FORCES, EUROPEAN RULES

 Radius of the outer tube limit ro ..........{
 Tube length between tubesheets l ...........{
 Axial forces in ............................{
   shell side, new / corroded                      }          }
   tube side, new / corroded                       }          }
 Diameters Ds, Dc                                  }          } {
 Gasket diameters Gs, Gc                           }          } {
