% U-tube tubesheet, ASME VIII-2 4.18.7: summary of the load cases:
% Shell stresses at the tubesheet against 1.5 Ss (design modulus) or SPS,s
% (elastic-plastic modulus, VIII-2 4.18.7.5).


 SHELL STRESSES OF THE LOAD CASES (VIII-2 4.18.7.4 step 11)
 Load case                  1           2           3           4
 Membrane in {           {           {           {           {
 Bending in {            {           {           {           {
 Total in {              {           {           {           {
 Allowables in {
 1.5 Ss ...............  {           {           {           {
 SPS,s ................  {           {           {           {
