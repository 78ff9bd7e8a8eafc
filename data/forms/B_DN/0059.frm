% Fixed tubesheet in the notation of the European rules (EN 13445-3
% clause 13, tubesheets of fixed-tubesheet exchangers).
% Design pressures of the load cases, the equivalent pressures, joint
% lengths, temperatures, areas, forces and moments.


 PRESSURES AND LOADS, EUROPEAN RULES

 Shell-side pressure Ps, case pressure             {             {
 Tube-side pressure Pt, case pressure              {             {
 Equivalent pressures Pe, P*, Pd       {            {            {
 Pressures Pbs, Pbt, Pw                {            {            {
 Pressures Pr, Pc                                   {            {
 Length of the joint lj .....................{
 Unit of length .............................{
 Shell / tube temperature                          }          }
 Area of the shell As .......................{
 Area of the tubes At .......................{
 Area of the channel Ac .....................{
 Forces in ..................................{
 Forces shell / tubes / channel                  }            }            }
                (second set)                     }            }            }
 Moments in .................................{
 Moments Ms, Mc                                    }          } {
